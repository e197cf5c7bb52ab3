/*
 * Gives access to the engine's table of types, shared by its callers.
 */
#pragma once

#include "engine/core/type_table.h"

namespace Engine {

const TypeTable& EngineTypes();

}  // namespace Engine
