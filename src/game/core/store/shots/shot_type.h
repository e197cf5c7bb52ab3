/*
 * Defines the kinds of shot and registers their names. `ShotState::CanInduce` relies on
 * `IsExplosive`, so it refuses a `Ball` however long that has been flying.
 */
#pragma once

#include "app/kesto.h"
#include "engine/core/type_builder.h"

namespace Kesto::Brackle::inline Store {

enum class ShotType : int32_t { Ball = 0, Bomb = 1, EnhancedBomb = 2 };

inline void Describe(TypeBuilder<ShotType>& type) {
  type.Values({{"Ball", ShotType::Ball}, {"Bomb", ShotType::Bomb}, {"EnhancedBomb", ShotType::EnhancedBomb}});
}

inline namespace ShotTypeExtension {
constexpr bool IsExplosive(ShotType type) { return type == ShotType::Bomb || type == ShotType::EnhancedBomb; }
}  // namespace ShotTypeExtension

}  // namespace Kesto::Brackle::inline Store
