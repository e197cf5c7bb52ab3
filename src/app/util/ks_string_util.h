#pragma once

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/kesto.h"
#include "engine/core/json_records.h"

/// Numbers are read in their plain decimal form, whatever the locale; spaces around them are allowed.
namespace Kesto::Core::KsStringUtil {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

namespace Detail {

template <class Number>
struct Parser {
  Number operator()(std::string_view text, Number defaultValue = 0) const {
    return TryParse<Number>(text).value_or(defaultValue);
  }
};

template <class Number>
struct ClampingParser {
  bool operator()(std::string_view text, const std::function<void(Number)>& onSuccess,
                  std::optional<Number> min = std::nullopt, std::optional<Number> max = std::nullopt) const {
    auto value = TryParse<Number>(text);
    if (!value) return false;
    if (max) value = std::min(*value, *max);
    if (min) value = std::max(*min, *value);
    if (onSuccess) onSuccess(*value);
    return true;
  }
};

}  // namespace Detail

// (text, defaultValue): the number, or the default if the text is not one.
inline constexpr Detail::Parser<int32_t> ParseInt;
inline constexpr Detail::Parser<uint32_t> ParseUint;
inline constexpr Detail::Parser<int64_t> ParseLong;
inline constexpr Detail::Parser<uint64_t> ParseUlong;
inline constexpr Detail::Parser<float> ParseFloat;
inline constexpr Detail::Parser<double> ParseDouble;

// (text, onSuccess, min, max): whether the text is a number, which is passed on within the limits. `min` prevails.
inline constexpr Detail::ClampingParser<int32_t> TryParseIntAction;
inline constexpr Detail::ClampingParser<uint32_t> TryParseUintAction;
inline constexpr Detail::ClampingParser<int64_t> TryParseLongAction;
inline constexpr Detail::ClampingParser<uint64_t> TryParseUlongAction;
inline constexpr Detail::ClampingParser<float> TryParseFloatAction;
inline constexpr Detail::ClampingParser<double> TryParseDoubleAction;

inline std::string ToUTF8String(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }
inline std::vector<uint8_t> ToUTF8Bytes(std::string_view text) { return {text.begin(), text.end()}; }

using Engine::FromJson;

/// As in "Launch (boot.cpp:L42)".
inline std::string FormatCallerInfo(std::string_view path, int line, std::string_view member) {
  const std::string_view file = path.substr(path.find_last_of("/\\") + 1);
  return std::string(member) + " (" + std::string(file) + ":L" + std::to_string(line) + ")";
}

}  // namespace Kesto::Core::KsStringUtil
