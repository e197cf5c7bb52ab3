#pragma once

#include "framework/math/qn_float2.h"

namespace Quarn::Core::QnFourDirection {

enum class Type { Invalid, Up, Down, Left, Right };

/// The nearest of the four; a diagonal counts as left or right. `Invalid` for a vector without length.
Type ToFourDirection(QnFloat2 direction);

Type Opposite(Type direction);

}  // namespace Quarn::Core::QnFourDirection
