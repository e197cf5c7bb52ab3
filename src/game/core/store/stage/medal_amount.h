/*
 * Medal arithmetic that saturates instead of overflowing: sums and products are worked out in 64
 * bits, then pass through the clamping constructor on their way back to `int`.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/number_format.h"

namespace Kesto::Brackle::inline Store {

/// Medals for each of something.
struct MedalBonus {
  static const MedalBonus Zero;

  int Value = 0;
};

// Defined out here because a struct is still incomplete inside its own body, so the member can't
// be made `constexpr` there.
inline constexpr MedalBonus MedalBonus::Zero{};

/// A count of medals, capped at `MaxAmount`. It may be negative.
struct MedalAmount {
  static constexpr int MaxAmount = 9999;
  static constexpr std::string_view Format = "#,0";

  constexpr MedalAmount() = default;
  // The lower bound is that of `int`, so debts aren't cut to 0 and the cast always fits.
  constexpr explicit MedalAmount(int64_t value)
      : Value(static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), MaxAmount))) {}

  int Value = 0;

  // 9000 + 2000 gives 9999; adding -2000 after that gives 7999, not 9000.
  constexpr MedalAmount operator+(MedalAmount other) const { return MedalAmount(int64_t{Value} + other.Value); }
  constexpr MedalAmount operator*(MedalBonus bonus) const { return MedalAmount(int64_t{Value} * bonus.Value); }
  bool operator==(const MedalAmount&) const = default;

  /// As in "1,234".
  std::string ToString() const { return Engine::FormatNumber(Value, Format); }
};

}  // namespace Kesto::Brackle::inline Store

template <>
struct std::hash<Kesto::Brackle::MedalAmount> {
  size_t operator()(Kesto::Brackle::MedalAmount amount) const noexcept { return static_cast<size_t>(amount.Value); }
};
