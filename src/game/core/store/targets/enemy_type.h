/*
 * The kinds of enemy, and the names that describe them.
 */
#pragma once

#include "app/kesto.h"
#include "engine/core/type_builder.h"

namespace Kesto::Brackle::inline Store {

enum class EnemyType : int32_t { Green = 0, Red = 1, Blue = 2 };

// A new value needs an entry here too, or `EnumHelper` won't list it.
inline void Describe(TypeBuilder<EnemyType>& type) {
  type.Values({{"Green", EnemyType::Green}, {"Red", EnemyType::Red}, {"Blue", EnemyType::Blue}});
}

}  // namespace Kesto::Brackle::inline Store
