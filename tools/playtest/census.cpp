#include "playtest/census.h"

#include "app/storage/ks_common_player_storage.h"
#include "effects/pools/sharable_material_pool.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/lifetime.h"

namespace Playtest {

Census Census::Take() {
  using namespace Engine;
  return {Object::InstanceCount() - Pavik::EffectMaterialGenerator::SharableMaterialPool::RecycledCount(),
          Lifetime::PendingWaitCount(), Kesto::Core::KsCommonPlayerStorage::IsOptOut(),
          static_cast<bool>(Scenes::FindObject("UIOverlayEffectCamera", Search::IncludeInactive))};
}

bool HasGrown(const Census& before, const Census& now) {
  return now.objects > before.objects || (now.waits > before.waits && now.isOptOut == before.isOptOut);
}

}  // namespace Playtest
