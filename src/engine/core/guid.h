#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

/// A 128-bit identifier. The default one is all zero.
struct Guid {
  uint64_t high = 0;
  uint64_t low = 0;

  /// A random (version 4) identifier.
  static Guid New();

  /// As in "0f8fad5b-d9cb-469f-a165-70867728950e".
  std::string ToString() const;

  auto operator<=>(const Guid&) const = default;
};

}  // namespace Engine

template <>
struct std::hash<Engine::Guid> {
  size_t operator()(const Engine::Guid& guid) const noexcept { return guid.high ^ guid.low; }
};
