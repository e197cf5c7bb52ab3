/*
 * Gives float vectors of a fixed size their shared operators, comparisons and range helpers,
 * through a base that knows its derived class. Component-wise work goes through `Map`, which
 * builds a new `Self` from N results; a scalar is first spread out by `Filled`. `Self` therefore
 * has to offer `ToArray`, a constructor from N floats and a default constructor. Lengths rest on
 * `SumOfProducts`, while exact equality and hashing hand an array to the functions in `Detail`.
 */
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "framework/math/qn_mathf.h"

namespace Quarn::Core {

namespace Detail {

/// No shorter vector has a direction.
inline constexpr float MinNormalizableLength = 1e-5f;

/// Throws if there is no such element.
float ComponentAt(std::span<const float> values, size_t index);
[[noreturn]] void ThrowNoVectors();
bool ComponentsEqual(std::span<const float> a, std::span<const float> b);
int HashComponents(std::span<const float> components);
std::string ComponentsToString(std::span<const float> components);

}  // namespace Detail

/// What `QnFloat2`, `QnFloat3` and `QnFloat4` share. Arithmetic is per component.
template <class Self, size_t N>
struct QnVector {
  friend constexpr Self operator+(Self a, Self b) { return Map(std::plus(), a, b); }
  friend constexpr Self operator-(Self a, Self b) { return Map(std::minus(), a, b); }
  friend constexpr Self operator*(Self a, Self b) { return Map(std::multiplies(), a, b); }
  friend constexpr Self operator/(Self a, Self b) { return Map(std::divides(), a, b); }
  friend constexpr Self operator*(Self a, float factor) { return a * Filled(factor); }
  friend constexpr Self operator*(float factor, Self a) { return a * Filled(factor); }
  friend constexpr Self operator/(Self a, float divisor) { return a / Filled(divisor); }
  /// No tolerance to speak of: the squared distance may be `QnMathf::Epsilon` at most.
  friend constexpr bool operator==(Self a, Self b) { return (a - b).SqrMagnitude() <= QnMathf::Epsilon; }

  constexpr float SqrMagnitude() const { return SumOfProducts(Value(), Value()); }
  float Magnitude() const { return QnMathf::Sqrt(SqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Self Normalized() const {
    // (3, 4) has length 5 and becomes (0.6, 0.8). A not-a-number length fails the comparison too,
    // and gives `Self()`.
    const float length = Magnitude();
    return length > Detail::MinNormalizableLength ? Value() * (1 / length) : Self();
  }
  constexpr Self ToNegative() const { return Map(std::negate(), Value()); }
  bool IsZero() const { return IsAll(0); }

  /// Exact, and not-a-number equals itself.
  bool Equals(Self other) const { return Detail::ComponentsEqual(Value().ToArray(), other.ToArray()); }
  // Agrees with `Equals`, not with `==`: close vectors that `==` accepts may still hash apart.
  int GetHashCode() const { return Detail::HashComponents(Value().ToArray()); }
  /// As in "X: 1, Y: 2.5".
  std::string ToString() const { return Detail::ComponentsToString(Value().ToArray()); }

  // Each component is chosen by itself, so the result may be neither argument: (1, 5) and (3, 2)
  // give (3, 5).
  static constexpr Self Max(Self a, Self b) { return Map(QnMathf::Max<float, float>, a, b); }
  static constexpr Self Min(Self a, Self b) { return Map(QnMathf::Min<float, float>, a, b); }
  /// These throw for an empty array.
  static Self Max(std::span<const Self> values) { return Fold(values, Max); }
  static Self Min(std::span<const Self> values) { return Fold(values, Min); }
  static constexpr Self Clamp(Self value, Self min, Self max) { return Map(QnMathf::Clamp<float>, value, min, max); }
  /// `t` is held to 0 to 1.
  static constexpr Self Lerp(Self a, Self b, float t) { return a + (b - a) * QnMathf::Clamp01(t); }

 protected:
  // The dot product: (1, 2) and (3, 4) give 3 + 8 = 11.
  static constexpr float SumOfProducts(Self a, Self b) {
    float sum = 0;
    for (const float product : (a * b).ToArray()) sum += product;
    return sum;
  }

  bool IsAll(float value) const {
    for (const float component : Value().ToArray()) {
      if (!QnMathf::Approximately(component, value)) return false;
    }
    return true;
  }

 private:
  // The cast is valid only while `Self` is the class that derives from this base.
  constexpr const Self& Value() const { return static_cast<const Self&>(*this); }

  // Calls `operation` once per index with that component of every operand: `std::plus` on (1, 2)
  // and (3, 4) gives `Self(4, 6)`. Without operands it is called bare, as `Filled` needs.
  template <class Operation, class... Operands>
  static constexpr Self Map(Operation operation, Operands... operands) {
    const auto at = [&](size_t index) { return operation(operands.ToArray()[index]...); };
    return [&]<size_t... Index>(std::index_sequence<Index...>) {
      return Self(at(Index)...);
    }(std::make_index_sequence<N>());
  }

  static constexpr Self Filled(float value) {
    return Map([value] { return value; });
  }

  // Starts from the first element, not from zero, so negative input comes out right: the `Max` of
  // (-3, -1) and (-2, -5) is (-2, -1). The type of `pick` selects the two-argument overload.
  static Self Fold(std::span<const Self> values, Self (*pick)(Self, Self)) {
    if (values.empty()) Detail::ThrowNoVectors();
    Self result = values.front();
    for (const Self value : values) result = pick(result, value);
    return result;
  }
};

}  // namespace Quarn::Core
