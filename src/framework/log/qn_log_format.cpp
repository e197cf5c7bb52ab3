/*
 * Turns values into texts and fills numbered placeholders with them. FillPlaceholders scans the
 * format once and hands the inside of each placeholder to Fill, whose empty result becomes a
 * FormatError. TextOf finds out what an any holds by trying a fixed list of types.
 */
#include "framework/log/qn_log_format.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <optional>

#include <cxxabi.h>

#include "engine/core/errors.h"

namespace Quarn::Core::Detail {
namespace {

template <class... Types>
std::optional<std::string> TextIfOneOf(const std::any& value) {
  std::optional<std::string> text;
  ((value.type() == typeid(Types) && (text = QnLog::Format(std::any_cast<const Types&>(value)))) || ...);
  return text;
}

template <class Integer>
std::optional<Integer> Parse(std::string_view digits) {
  Integer value{};
  const char* last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, value);
  // The number must fill the whole text: "1x" and " 8" are refused, which makes "{0, 8}" a bad
  // placeholder.
  return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

/// `placeholder` is "index[,width][:format]". The arguments are texts already, so the format has no effect.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const std::string> texts) {
  // The format is cut off first, so that a comma inside it is not taken for the one before the
  // width.
  placeholder = placeholder.substr(0, placeholder.find(':'));
  const size_t comma = placeholder.find(',');
  const auto index = Parse<size_t>(placeholder.substr(0, comma));
  const auto width = Parse<int16_t>(comma == std::string_view::npos ? "0" : placeholder.substr(comma + 1));
  if (!index || *index >= texts.size() || !width) return std::nullopt;
  // A width of 5 puts three spaces before "ab", and -5 puts them after it. Longer texts are not
  // cut.
  return *width < 0 ? fmt::format("{:<{}}", texts[*index], -*width) : fmt::format("{:>{}}", texts[*index], *width);
}

}  // namespace

std::string FullNameOf(const std::type_info& type) {
  // The demangled name is allocated with malloc, so it must be released with free. It is null on
  // failure, and the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : type.name();
}

std::string TextOf(const std::any& value) {
  if (!value.has_value()) return MissingText;
  const auto text =
      TextIfOneOf<std::nullptr_t, std::string, std::string_view, const char*, bool, char, int8_t, uint8_t, short,
                  unsigned short, int, unsigned, long, unsigned long, long long, unsigned long long, float, double>(
          value);
  return text ? *text : FullNameOf(value.type());
}

std::string FillPlaceholders(std::string_view format, std::span<const std::string> texts) {
  std::string result;
  for (size_t i = 0; i < format.size(); ++i) {
    const char character = format[i];
    const bool isBrace = character == '{' || character == '}';
    // "{{0}}" comes out as "{0}": each pair adds one brace and skips the other.
    if (!isBrace || format.substr(i + 1).starts_with(character)) {
      result += character;
      if (isBrace) ++i;
      continue;
    }
    // A lone closing brace fails in the same way as an opening one that is never closed.
    const size_t close = character == '{' ? format.find('}', i) : std::string_view::npos;
    const auto text = close == std::string_view::npos ? std::nullopt : Fill(format.substr(i + 1, close - i - 1), texts);
    if (!text) throw Engine::FormatError(fmt::format("\"{}\" has a bad placeholder at {}.", format, i));
    result += *text;
    // The scan goes on after the placeholder, so braces in an argument's text stay as they are.
    i = close;
  }
  return result;
}

}  // namespace Quarn::Core::Detail
