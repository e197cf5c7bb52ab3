#pragma once

namespace Quarn::Core {

/// A set of the three axes.
enum class QnAxis { None = 0, X = 1, Y = 2, Z = 4, All = 7 };

constexpr QnAxis operator|(QnAxis a, QnAxis b) { return QnAxis{static_cast<int>(a) | static_cast<int>(b)}; }
constexpr bool HasAxis(QnAxis set, QnAxis axis) { return (set | axis) == set; }

namespace QnAxisHelper {

constexpr QnAxis MakeByFlag(bool x, bool y, bool z) {
  return (x ? QnAxis::X : QnAxis::None) | (y ? QnAxis::Y : QnAxis::None) | (z ? QnAxis::Z : QnAxis::None);
}

}  // namespace QnAxisHelper
}  // namespace Quarn::Core
