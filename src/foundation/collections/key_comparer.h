#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

namespace Wexlor::Collections {

template <class T>
concept NumberVector = requires(const T& vector) { vector[T::length() - 1] + 1; };

/// Keys that hash alike in every run, so that their stored hashes can be trusted. A record joins them by having a
/// `GetHashCode` that keeps this promise.
template <class T>
concept StablyHashed = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> ||
                       NumberVector<T> || requires(const T& key) { key.GetHashCode(); };

/// Stored dictionaries depend on these values: they must never change. Text is hashed by 32-bit FNV-1a.
template <StablyHashed T>
uint32_t StableHash(const T& key) {
  constexpr uint32_t FnvOffset = 2166136261;
  constexpr uint32_t FnvPrime = 16777619;
  uint32_t hash = FnvOffset;
  if constexpr (std::same_as<T, std::string>) {
    for (const char byte : key) hash = (hash ^ static_cast<uint8_t>(byte)) * FnvPrime;
  } else if constexpr (NumberVector<T>) {
    for (int i = 0; i < T::length(); ++i) hash = (hash ^ StableHash(key[i])) * FnvPrime;
  } else if constexpr (std::floating_point<T>) {
    // The two zeros are one key, and so are all that are not a number.
    hash = key == 0 || std::isnan(key) ? 0 : StableHash(std::bit_cast<uint64_t>(static_cast<double>(key)));
  } else if constexpr (std::is_class_v<T>) {
    hash = static_cast<uint32_t>(key.GetHashCode());
  } else {
    hash = static_cast<uint32_t>(key);
    if constexpr (sizeof(T) > sizeof(hash)) hash ^= static_cast<uint32_t>(static_cast<uint64_t>(key) >> 32);
  }
  return hash;
}

/// How a `SerializableDictionary` tells its keys apart. Equal keys must have equal hashes.
template <class T>
class KeyComparer {
 public:
  virtual ~KeyComparer() = default;

  virtual uint32_t GetHashCode(const T& key) const {
    if constexpr (StablyHashed<T>) {
      return StableHash(key);
    } else {
      return StableHash(std::hash<T>()(key));
    }
  }

  virtual bool Equals(const T& a, const T& b) const {
    if constexpr (std::floating_point<T>) {
      if (std::isnan(a)) return std::isnan(b);
    }
    return a == b;
  }
};

}  // namespace Wexlor::Collections
