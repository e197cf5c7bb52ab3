#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <type_traits>

#include "engine/core/math.h"

/// Single-precision scalar maths. Trigonometry, powers and logarithms are worked out in double precision.
namespace Quarn::Core::QnMathf {

// Those given as bits lie a step or two from the nearest float to their true value, and are used as they are.
inline constexpr float FloatMinNormal = std::bit_cast<float>(0x007FFFFDu);
inline constexpr float FloatMinDenormal = std::bit_cast<float>(1u);
inline constexpr bool IsFlushToZeroEnabled = false;
/// The smallest positive float: no tolerance to speak of.
inline constexpr float Epsilon = FloatMinDenormal;
/// `Epsilon` squared, which is too small for a float.
inline constexpr float EpsilonSq = 0;
inline constexpr float SufficientlySmall = 1e-6f;
inline constexpr float SufficientlySmallSq = 1e-12f;
inline constexpr float Deg2Rad = std::bit_cast<float>(0x3C8EFA34u);
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float PI = std::bit_cast<float>(0x40490FDCu);

template <class A, class B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
  return a > b ? a : b;
}
template <class A, class B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
  return a < b ? a : b;
}

/// These throw for an empty array.
float Max(std::span<const float> values);
float Min(std::span<const float> values);
float Max(std::span<const int> values);
float Min(std::span<const int> values);

template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

inline float Abs(float value) { return std::abs(value); }
inline float Floor(float value) { return std::floor(value); }
inline float Ceil(float value) { return std::ceil(value); }
/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline int FloorToInt(float value) { return Engine::SaturatingCast(Floor(value)); }
inline int CeilToInt(float value) { return Engine::SaturatingCast(Ceil(value)); }
inline int RoundToInt(float value) { return Engine::SaturatingCast(Round(value)); }

inline float Sqrt(float value) { return std::sqrt(value); }
inline float Sin(float radians) { return static_cast<float>(std::sin(double{radians})); }
inline float Cos(float radians) { return static_cast<float>(std::cos(double{radians})); }
inline float Tan(float radians) { return static_cast<float>(std::tan(double{radians})); }
inline float Asin(float value) { return static_cast<float>(std::asin(double{value})); }
inline float Acos(float value) { return static_cast<float>(std::acos(double{value})); }
inline float Atan(float value) { return static_cast<float>(std::atan(double{value})); }
inline float Atan2(float y, float x) { return static_cast<float>(std::atan2(double{y}, double{x})); }
inline float Exp(float power) { return static_cast<float>(std::exp(double{power})); }
inline float Pow(float base, float power) { return static_cast<float>(std::pow(double{base}, double{power})); }
inline float Log10(float value) { return static_cast<float>(std::log10(double{value})); }
inline float Log(float value, float base) {
  return static_cast<float>(std::log(double{value}) / std::log(double{base}));
}

/// Within a millionth of the larger. So next to nothing is approximately 0.
inline bool Approximately(float a, float b) { return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), 8 * Epsilon); }

/// Wraps `t` into 0 to `length`.
inline float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0, length); }
/// Runs from 0 to `length` and back again as `t` grows.
inline float PingPong(float t, float length) { return length - Abs(Repeat(t, 2 * length) - length); }
/// The shortest turn, in degrees: above -180, and 180 at most.
float DeltaAngle(float current, float target);
/// Wraps `value` into 0 to `width` - 1. Gives 0 for a width of 0.
int CyclicInt(int value, int width);

}  // namespace Quarn::Core::QnMathf
