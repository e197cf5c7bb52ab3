#pragma once

#include "engine/core/type_table.h"

namespace Kesto::Effect {

/// The generator's components, effect types and modifiers, and the game's plug-in.
const Engine::TypeTable& EffectsTypes();

}  // namespace Kesto::Effect
