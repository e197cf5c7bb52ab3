#pragma once

#include <cstdint>
#include <type_traits>

/// Between an enumeration and its integer. Nothing is checked.
namespace Quarn::Core::QnEnumHelper {

template <class T>
concept Enumeration = std::is_enum_v<T>;

constexpr int EnumToInt(Enumeration auto value) { return static_cast<int>(value); }
constexpr int64_t EnumToInt64(Enumeration auto value) { return static_cast<int64_t>(value); }

template <Enumeration TEnum>
constexpr TEnum IntToEnum(int value) {
  return static_cast<TEnum>(value);
}

template <Enumeration TEnum>
constexpr TEnum Int64ToEnum(int64_t value) {
  return static_cast<TEnum>(value);
}

}  // namespace Quarn::Core::QnEnumHelper
