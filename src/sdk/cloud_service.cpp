/*
 * Reads the text of a config value as a number or a boolean each time it is asked for, and keeps
 * no parsed result.
 */
#include "sdk/cloud_service.h"

#include <charconv>

#include <fmt/core.h>

namespace Sdk {
namespace {

template <class Number>
Number Parse(const std::string& text, std::string_view kind) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12abc" stops after 12 and is refused, as are empty and
  // overflowing text.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw Engine::FormatError(fmt::format("\"{}\" is not {}", text, kind));
  }
  return number;
}

}  // namespace

int64_t ConfigValue::LongValue() const { return Parse<int64_t>(_text, "an integer"); }

double ConfigValue::DoubleValue() const { return Parse<double>(_text, "a number"); }

bool ConfigValue::BooleanValue() const {
  // The words must match exactly. Other text has to be an integer, so "2" is true, "0" is false
  // and "True" throws.
  if (_text == "true" || _text == "false") return _text == "true";
  return Parse<int64_t>(_text, "true or false") != 0;
}

}  // namespace Sdk
