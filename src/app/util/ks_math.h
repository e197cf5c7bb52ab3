/*
 * Converts between seconds and milliseconds, raises to powers and wraps angles. Integer products
 * are formed in unsigned arithmetic, where overflow is defined, and then cast back.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

/// Integer products wrap.
namespace Kesto::Core::KsMath {

inline constexpr int32_t OneToMillis = 1000;
inline constexpr double MillisToOne = 0.001;
inline constexpr float FullDegs = 360;
inline constexpr float HalfDegs = 180;

constexpr int64_t ToMillis(int64_t secs) { return static_cast<int64_t>(static_cast<uint64_t>(secs) * OneToMillis); }
constexpr double ToMillis(double secs) { return secs * OneToMillis; }
constexpr double FromMillis(double millis) { return millis * MillisToOne; }
constexpr double FromMillis(int64_t millis) { return FromMillis(static_cast<double>(millis)); }

constexpr float Square(float value) { return value * value; }
constexpr float Cubic(float value) { return value * value * value; }

constexpr float Square(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  // The wrap happens before the conversion to float: 50000 gives -1794967296, not 2500000000.
  return static_cast<float>(static_cast<int32_t>(bits * bits));
}

constexpr float Cubic(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  return static_cast<float>(static_cast<int32_t>(bits * bits * bits));
}

/// Into [0, 360].
inline float NormalizeDegs360(float degs) {
  // For -90 the floor is -1, which gives 270. The clamp holds rounding errors within the range; a
  // tiny negative angle can round to 360 itself, so the upper end is included.
  return std::clamp(degs - std::floor(degs / FullDegs) * FullDegs, 0.0f, FullDegs);
}

/// Into (-180, 180].
inline float NormalizeDegs(float degs) {
  // 270 becomes -90, while 180 stays as it is.
  const float wrapped = NormalizeDegs360(degs);
  return wrapped > HalfDegs ? wrapped - FullDegs : wrapped;
}

}  // namespace Kesto::Core::KsMath
