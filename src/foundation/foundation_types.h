#pragma once

#include "engine/core/type_table.h"

namespace Wexlor {

const Engine::TypeTable& FoundationTypes();

}  // namespace Wexlor
