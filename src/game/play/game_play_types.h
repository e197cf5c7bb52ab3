/*
 * Declares the accessor that returns a type table by const reference.
 */
#pragma once

#include "app/kesto.h"
#include "engine/core/type_table.h"

namespace Kesto::Brackle {

const TypeTable& GamePlayTypes();

}  // namespace Kesto::Brackle
