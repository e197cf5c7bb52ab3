/*
 * Checks and converts the values of a JSON document, throwing an error that names the place of a
 * misfit. Typed getters rely on `Expect`, which fails when the value holds another type. Steps
 * into elements and members go through `Inner`, which adds one step to the place and passes the
 * context on.
 */
#include "engine/core/json_reader.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace Engine {

template <class T>
const T& JsonReader::Expect(std::string_view expected) const {
  const T* value = _value->If<T>();
  if (!value) Fail(fmt::format("expected {}", expected));
  return *value;
}

bool JsonReader::Bool() const { return Expect<bool>("true or false"); }

int64_t JsonReader::Integer(int64_t min, int64_t max) const {
  const auto* real = _value->If<double>();
  // A real without a fraction counts as an integer, so 3.0 reads as 3. Below 2^53 a double holds
  // every integer exactly; larger reals, and not-a-number, fall through to `Expect` and fail.
  const bool isWholeReal = real && std::abs(*real) < 0x1p53 && *real == std::trunc(*real);
  const int64_t value = isWholeReal ? static_cast<int64_t>(*real) : Expect<int64_t>("an integer");
  if (value < min || value > max) Fail(fmt::format("expected an integer from {} to {}", min, max));
  return value;
}

double JsonReader::Number() const {
  if (const auto* value = _value->If<int64_t>()) return static_cast<double>(*value);
  if (const auto* value = _value->If<uint64_t>()) return static_cast<double>(*value);
  return Expect<double>("a number");
}

float JsonReader::Float() const {
  const auto value = static_cast<float>(Number());
  // A number such as 1e39 is finite as a double but becomes infinite as a float.
  if (!std::isfinite(value)) Fail("expected a number that fits in a float");
  return value;
}

const std::string& JsonReader::String() const { return Expect<std::string>("a string"); }

std::vector<JsonReader> JsonReader::Elements() const {
  std::vector<JsonReader> elements;
  for (const Json& element : Expect<Json::Array>("an array")) {
    elements.push_back(Inner(element, std::to_string(elements.size())));
  }
  return elements;
}

std::vector<JsonReader::Member> JsonReader::Members() const {
  std::vector<Member> members;
  for (const auto& [name, value] : Expect<Json::Members>("an object")) members.push_back({name, Inner(value, name)});
  return members;
}

std::optional<JsonReader> JsonReader::Find(std::string_view name) const {
  // Called only for its check: without it, a value that is no object would look like one that
  // lacks the member.
  Expect<Json::Members>("an object");
  const Json* member = _value->Find(name);
  return member ? std::optional(Inner(*member, name)) : std::nullopt;
}

void JsonReader::Fail(std::string_view problem) const {
  throw JsonError(fmt::format("{}: {}", _place.empty() ? "/" : _place, problem));
}

void JsonReader::FailAt(std::string_view member, std::string_view problem) const {
  // Only the place matters here, so a null serves as the value whether or not the member exists.
  const Json missing;
  Inner(missing, member).Fail(problem);
}

JsonReader JsonReader::Inner(const Json& value, std::string_view step) const {
  return JsonReader(value, _context, fmt::format("{}/{}", _place, step));
}

}  // namespace Engine
