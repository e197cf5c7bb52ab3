/*
 * Declares the accessor for the table of HUD types.
 */
#pragma once

#include "engine/core/type_table.h"

namespace Kesto::Brackle {

const Engine::TypeTable& HudTypes();

}  // namespace Kesto::Brackle
