#pragma once

#include "engine/core/type.h"

namespace Engine {

/// How a clip moves from one key to the next. `Back` overshoots its end, and `Step` jumps there at the last moment.
enum class Ease { Linear, Step, In, Out, InOut, Back };

void Describe(TypeBuilder<Ease>& type);

/// Maps progress from 0 to 1 onto the way from the first value to the second.
float Apply(Ease ease, float progress);

}  // namespace Engine
