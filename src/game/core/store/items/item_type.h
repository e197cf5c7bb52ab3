#pragma once

#include "app/kesto.h"
#include "engine/core/type_builder.h"

namespace Kesto::Brackle::inline Store {

/// The numbers are stored with the player's progress, and the names go into the analytics.
enum class ItemType : int32_t {
  PowerUp = 0,
  TimeFreezer = 1,
  Bombify = 2,
  Electrify = 3,
  BounceShot = 4,
  BurningShot = 5
};

inline void Describe(TypeBuilder<ItemType>& type) {
  type.Values({{"PowerUp", ItemType::PowerUp},
               {"TimeFreezer", ItemType::TimeFreezer},
               {"Bombify", ItemType::Bombify},
               {"Electrify", ItemType::Electrify},
               {"BounceShot", ItemType::BounceShot},
               {"BurningShot", ItemType::BurningShot}});
}

}  // namespace Kesto::Brackle::inline Store
