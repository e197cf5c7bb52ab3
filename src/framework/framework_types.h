/*
 * Declares the accessor for the type table of the framework's classes.
 */
#pragma once

#include "engine/core/type_table.h"

namespace Quarn::Core {

const Engine::TypeTable& FrameworkTypes();

}  // namespace Quarn::Core
