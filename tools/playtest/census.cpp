/*
 * Counts what is alive in the engine and compares two such counts.
 */
#include "playtest/census.h"

#include <algorithm>

#include "app/storage/ks_common_player_storage.h"
#include "effects/pools/sharable_material_pool.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/lifetime.h"

namespace Playtest {

Census Census::Take() {
  using namespace Engine;
  namespace Pool = Pavik::EffectMaterialGenerator::SharableMaterialPool;
  // The values are matched to the fields by position, so both orders must agree.
  return {Object::InstanceCount(),
          Pool::RecycledCount(),
          Pool::MostLiveKeyCount() - Pool::LiveKeyCount(),
          Lifetime::PendingWaitCount(),
          Kesto::Core::KsCommonPlayerStorage::IsOptOut(),
          static_cast<bool>(Scenes::FindObject("UIOverlayEffectCamera", Search::IncludeInactive))};
}

// With 100 objects, 8 waiting and 5 allowed, 95 are held: the 3 surplus ones still count.
int Census::HeldObjects() const { return objects - std::min(waitingMaterials, keptMaterials); }

bool HasGrown(const Census& before, const Census& now) {
  // An opt-out adds a wait itself, so waits compare only when it has not changed.
  return now.HeldObjects() > before.HeldObjects() || (now.waits > before.waits && now.isOptOut == before.isOptOut);
}

}  // namespace Playtest
