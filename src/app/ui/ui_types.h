/*
 * Declares the access point to the table of UI types.
 */
#pragma once

#include "app/kesto.h"
#include "engine/core/type_table.h"

namespace Kesto::UI {

const TypeTable& UiTypes();

}  // namespace Kesto::UI
