/*
 * Declares access to the table of this module's types.
 */
#pragma once

#include "engine/core/type_table.h"

namespace Kesto::Core {

const Engine::TypeTable& AppTypes();

}  // namespace Kesto::Core
