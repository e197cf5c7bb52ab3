#pragma once

#include <any>
#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/core.h>

namespace Quarn::Core {

namespace Detail {
inline constexpr const char* MissingText = "NULL";

std::string FullNameOf(const std::type_info& type);
/// Knows texts, numbers and truth values; anything else gives the name of its type.
std::string TextOf(const std::any& value);
std::string FillPlaceholders(std::string_view format, std::span<const std::string> texts);
}  // namespace Detail

namespace QnLog {

/// The text of any value. A pointer or an optional stands for what it holds, and is "NULL" when it is empty.
template <class T>
std::string Format(const T& message) {
  if constexpr (std::same_as<T, std::any>) {
    return Detail::TextOf(message);
  } else if constexpr (std::same_as<T, std::nullptr_t>) {
    return Detail::MissingText;
  } else if constexpr (std::same_as<T, bool>) {
    return message ? "True" : "False";
  } else if constexpr (requires { message.ToString(); }) {
    return message.ToString();
  } else if constexpr (std::convertible_to<T, std::string_view> && std::is_pointer_v<T>) {
    return message ? message : Detail::MissingText;
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(message));
  } else if constexpr (requires { static_cast<bool>(message), *message; }) {
    return message ? Format(*message) : Detail::MissingText;
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(message));
  } else if constexpr (fmt::is_formattable<T>::value) {
    return fmt::format("{}", message);
  } else {
    return Detail::FullNameOf(typeid(message));
  }
}

/// Replaces "{0}", "{1}" and so on with the arguments' texts. "{0,8}" pads on the left, "{0,-8}" on the right, and a
/// doubled brace stands for itself. Throws a `FormatError` for a placeholder that is malformed or has no argument.
template <class T, class First, class... Rest>
std::string Format(const T& message, const First& first, const Rest&... rest) {
  return Detail::FillPlaceholders(Format(message), std::array{Format(first), Format(rest)...});
}

/// The same with a list of arguments, each of which is replaced by its text.
template <class T>
std::string Format(const T& message, std::vector<std::any>& args) {
  std::vector<std::string> texts;
  for (std::any& arg : args) arg = texts.emplace_back(Format(arg));
  return Detail::FillPlaceholders(Format(message), texts);
}

}  // namespace QnLog
}  // namespace Quarn::Core
