/*
 * Declares the access to this layer's table of component types.
 */
#pragma once

#include "engine/core/type_table.h"

namespace Quarn::Game {

const Engine::TypeTable& GeometryTypes();

}  // namespace Quarn::Game
