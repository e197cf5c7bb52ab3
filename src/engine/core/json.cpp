#include "engine/core/json.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

// Everything that walks a value is recursive, and text may come from outside.
constexpr int MaxDepth = 128;

Json FromDocument(const Document& document) {
  if (document.is_boolean()) return document.get<bool>();
  if (document.is_number_unsigned()) return document.get<uint64_t>();
  if (document.is_number_integer()) return document.get<int64_t>();
  if (document.is_number_float()) return document.get<double>();
  if (document.is_string()) return document.get<std::string>();
  if (document.is_array()) {
    Json::Array array;
    for (const Document& element : document) array.push_back(FromDocument(element));
    return array;
  }
  if (document.is_object()) {
    Json::Members members;
    for (const auto& member : document.items()) members.emplace_back(member.key(), FromDocument(member.value()));
    return members;
  }
  return {};
}

Document ToDocument(const Json& json) {
  if (const auto* value = json.If<bool>()) return *value;
  if (const auto* value = json.If<int64_t>()) return *value;
  if (const auto* value = json.If<uint64_t>()) return *value;
  if (const auto* value = json.If<double>()) return *value;
  if (const auto* value = json.If<std::string>()) return *value;
  Document document;
  if (const auto* array = json.If<Json::Array>()) {
    document = Document::array();
    for (const Json& element : *array) document.push_back(ToDocument(element));
  } else if (const auto* members = json.If<Json::Members>()) {
    document = Document::object();
    for (const auto& [name, value] : *members) document[name] = ToDocument(value);
  }
  return document;
}

double Widen(float value) {
  const std::string shortest = fmt::format("{}", value);
  double wide = value;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), wide);
  return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(uint64_t value) : _value(value) {
  if (std::in_range<int64_t>(value)) _value = static_cast<int64_t>(value);
}
Json::Json(double value) : _value(value) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Members value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
  const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
    if (depth > MaxDepth) throw JsonError(fmt::format("nested more than {} deep", MaxDepth));
    return true;
  };
  try {
    return FromDocument(Document::parse(text, limitDepth));
  } catch (const Document::exception& error) {
    const std::string_view message = error.what();
    throw JsonError(std::string(message.substr(message.find("] ") + 2)));
  }
}

std::string Json::ToString(bool indented) const {
  return ToDocument(*this).dump(indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
  if (const auto* members = If<Members>()) {
    for (const auto& [key, value] : *members) {
      if (key == name) return &value;
    }
  }
  return nullptr;
}

bool Json::operator==(const Json& other) const { return _value == other._value; }

}  // namespace Engine
