/*
 * Reads JSON text into `Json` values and writes them back, with nlohmann's library as the parser
 * and printer. Reading turns parser events into values on a stack of open containers: a finished
 * value goes into the container on top, or becomes the root when none is open. Writing first
 * copies the value, recursively, into a library document and dumps that. Both ways build objects
 * through `ObjectBuilder`, so a repeated name ends up as one member.
 */
#include "engine/core/json.h"

#include <charconv>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/object_builder.h"
#include "engine/core/utf8.h"

namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

// Everything that walks a value is recursive, and text may come from outside.
constexpr int MaxDepth = 128;

/// Turns the parser's events into a `Json`, one container open a step.
class Builder final : public nlohmann::json_sax<Document> {
 public:
  Json Take() { return std::move(_root); }

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(int64_t{value}); }
  bool number_unsigned(number_unsigned_t value) override { return Add(uint64_t{value}); }
  bool number_float(number_float_t value, const string_t&) override { return Add(double{value}); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  // Only binary formats have these.
  bool binary(binary_t&) override { return false; }

  bool start_object(size_t) override { return Open(ObjectBuilder<Json::Members>()); }
  bool key(string_t& name) override {
    _open.back().name = std::move(name);
    return true;
  }
  bool end_object() override { return Close(std::get<ObjectBuilder<Json::Members>>(_open.back().container).Take()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_array() override { return Close(std::get<Json::Array>(std::move(_open.back().container))); }

  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
    // The message quotes the document, which may hold bytes that are not UTF-8, and characters from DEL to U+009F,
    // which the parser leaves as they are.
    const std::string_view message = error.what();
    // The library's messages begin with a tag such as [json.exception.parse_error.101]; the text
    // kept after it has the line and column.
    throw JsonError(Escaped(message.substr(message.find("] ") + 2)));
  }

 private:
  struct OpenContainer {
    std::variant<Json::Array, ObjectBuilder<Json::Members>> container;
    /// The name of the member whose value comes next.
    std::string name;
  };

  bool Add(Json value) {
    if (_open.empty()) {
      _root = std::move(value);
    } else if (auto* array = std::get_if<Json::Array>(&_open.back().container)) {
      array->push_back(std::move(value));
    } else {
      std::get<ObjectBuilder<Json::Members>>(_open.back().container)
          .Add(std::move(_open.back().name), std::move(value));
    }
    return true;
  }

  template <class Container>
  bool Open(Container container) {
    if (_open.size() == MaxDepth) throw JsonError(fmt::format("nested more than {} deep", MaxDepth));
    _open.push_back({std::move(container), {}});
    return true;
  }

  // The caller has already moved the container out of the top entry, so the pop loses nothing. It
  // must come before `Add`, which then finds the parent on top, or an empty stack for the root.
  bool Close(Json container) {
    _open.pop_back();
    return Add(std::move(container));
  }

  std::vector<OpenContainer> _open;
  Json _root;
};

Document ToDocument(const Json& json) {
  if (const auto* value = json.If<bool>()) return *value;
  if (const auto* value = json.If<int64_t>()) return *value;
  if (const auto* value = json.If<uint64_t>()) return *value;
  if (const auto* value = json.If<double>()) return *value;
  if (const auto* value = json.If<std::string>()) return *value;
  // A null matches no branch below, and a new document is already null.
  Document document;
  if (const auto* array = json.If<Json::Array>()) {
    document = Document::array();
    for (const Json& element : *array) document.push_back(ToDocument(element));
  } else if (const auto* members = json.If<Json::Members>()) {
    // The library's ordered object searches all its names at each insertion, which is slow for
    // wide objects; the builder keeps an index instead.
    ObjectBuilder<Document::object_t> object;
    for (const auto& [name, value] : *members) object.Add(name, ToDocument(value));
    document = Document::object();
    document.get_ref<Document::object_t&>() = object.Take();
  }
  return document;
}

// A plain cast turns 0.1f into 0.10000000149011612. Going through the shortest text, "0.1", gives
// the double 0.1.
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
  // Whatever fits is held as int64_t, so a number has one integer form: 5 made from either type
  // compares equal.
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
  Builder builder;
  // The result needs no check, since `parse_error` throws instead of returning.
  Document::sax_parse(text, &builder);
  return builder.Take();
}

std::string Json::ToString(bool indented) const {
  // An indent of -1 means one line, and false leaves characters beyond ASCII unescaped. The
  // library writes infinities and not-a-number as null.
  return ToDocument(*this).dump(indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

// The pointer leads into this value, so changing the value may invalidate it. If members made in
// code repeat a name, the first is found, though `ToString` writes the last.
const Json* Json::Find(std::string_view name) const {
  if (const auto* members = If<Members>()) {
    for (const auto& [key, value] : *members) {
      if (key == name) return &value;
    }
  }
  return nullptr;
}

// The held type counts, so 1 and 1.0 differ, and so does the order of an object's members.
bool Json::operator==(const Json& other) const { return _value == other._value; }

}  // namespace Engine
