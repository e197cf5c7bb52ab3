/*
 * Turns a plain or optional bool into a three-state flag and tests it; for Null both IsTrue and
 * IsFalse are false, so neither is the negation of the other.
 */
#pragma once

#include <cstdint>
#include <optional>

namespace Quarn::Core {

/// A flag that may also be unset.
enum class QnTernary : int32_t { Null = 0, False = 1, True = 2 };

namespace QnTernaryHelper {

constexpr QnTernary ToTernary(bool value) { return value ? QnTernary::True : QnTernary::False; }
// An optional that holds false gives False, not Null.
constexpr QnTernary ToTernary(std::optional<bool> value) { return value ? ToTernary(*value) : QnTernary::Null; }

constexpr bool HasValue(QnTernary ternary) { return ternary != QnTernary::Null; }
constexpr bool IsTrue(QnTernary ternary) { return ternary == QnTernary::True; }
constexpr bool IsFalse(QnTernary ternary) { return ternary == QnTernary::False; }

}  // namespace QnTernaryHelper

}  // namespace Quarn::Core
