#pragma once

#include <string_view>

#include "engine/core/errors.h"

namespace Wexlor::Assertions {

struct AssertionException : Engine::Error {
  using Error::Error;
};

/// Conditions that code states about itself. They are switched off in this build: none is checked, and none has any
/// effect. After its values each takes a tolerance or a comparer where that fits, and a message, or a context with a
/// function that makes the message from it.
namespace Assert {

/// True at first. Nothing reads it while the checks are off.
bool& RaiseExceptions();

void AreEqual(const auto& /*expected*/, const auto& /*actual*/, const auto&...) {}
void AreNotEqual(const auto& /*expected*/, const auto& /*actual*/, const auto&...) {}
void AreApproximatelyEqual(const auto& /*expected*/, const auto& /*actual*/, const auto&...) {}
void AreNotApproximatelyEqual(const auto& /*expected*/, const auto& /*actual*/, const auto&...) {}

void ApproximatelyLessThan(const auto& /*left*/, const auto& /*right*/, const auto&...) {}
void ApproximatelyLessThanOrEqual(const auto& /*left*/, const auto& /*right*/, const auto&...) {}
void ApproximatelyGreaterThan(const auto& /*left*/, const auto& /*right*/, const auto&...) {}
void ApproximatelyGreaterThanOrEqual(const auto& /*left*/, const auto& /*right*/, const auto&...) {}
void LessThan(const auto& /*left*/, const auto& /*right*/, const auto&...) {}
void LessThanOrEqual(const auto& /*left*/, const auto& /*right*/, const auto&...) {}
void GreaterThan(const auto& /*left*/, const auto& /*right*/, const auto&...) {}
void GreaterThanOrEqual(const auto& /*left*/, const auto& /*right*/, const auto&...) {}

void IsTrue(bool /*condition*/, const auto&...) {}
void IsFalse(bool /*condition*/, const auto&...) {}
void IsNull(const auto& /*value*/, const auto&...) {}
void IsNotNull(const auto& /*value*/, const auto&...) {}

inline void Fail(std::string_view /*message*/, std::string_view /*userMessage*/ = {}) {}

}  // namespace Assert
}  // namespace Wexlor::Assertions
