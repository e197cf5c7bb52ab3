#include "effects/pools/sharable_material_pool.h"

#include <map>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/process_state.h"

namespace Pavik::EffectMaterialGenerator::SharableMaterialPool {
namespace {

using MaterialHandle = Engine::Handle<Engine::Material>;

struct Pool {
  struct Entry {
    MaterialHandle material;
    int referenceCount;
  };

  std::map<std::string, Entry, std::less<>> live;
  /// The oldest first.
  std::vector<MaterialHandle> recycled;

  Pool() { recycled.reserve(InitialPoolCapacity); }
};

Pool& Current() { return Engine::ProcessState<Pool>(); }

MaterialHandle TakeRecycledOrNew() {
  auto& recycled = Current().recycled;
  std::erase_if(recycled, std::logical_not());
  if (recycled.empty()) return Engine::Assets::Create<Engine::Material>();
  MaterialHandle oldest = recycled.front();
  recycled.erase(recycled.begin());
  return oldest;
}

}  // namespace

void InitializePool() { Current(); }

MaterialHandle Get(const Engine::Handle<Engine::Shader>& shader, std::string_view materialName) {
  const MaterialHandle shared = FindFromPool(materialName);
  return shared ? shared : CreateAndRegisterToPool(shader, materialName);
}

MaterialHandle FindFromPool(std::string_view materialName) {
  auto& live = Current().live;
  const auto found = live.find(materialName);
  if (found == live.end()) return nullptr;
  if (!found->second.material) {
    live.erase(found);
    return nullptr;
  }
  ++found->second.referenceCount;
  return found->second.material;
}

MaterialHandle CreateAndRegisterToPool(const Engine::Handle<Engine::Shader>& shader, std::string_view materialName) {
  MaterialHandle material = TakeRecycledOrNew();
  material->SetShader(shader);
  material->SetName(std::string(materialName));
  Current().live[material->Name()] = {material, 1};
  return material;
}

void Release(const MaterialHandle& material) {
  if (!material) return;
  Pool& pool = Current();
  const auto found = pool.live.find(material->Name());
  if (found == pool.live.end()) {
    throw Engine::InvalidOperationError(
        fmt::format("プール未登録のマテリアル {} を解放しようとしました", material->Name()));
  }
  if (--found->second.referenceCount > 0) return;
  for (const std::string& keyword : std::vector(material->Keywords())) material->SetKeyword(keyword, false);
  pool.recycled.push_back(material);
  pool.live.erase(found);
}

int LiveKeyCount() { return static_cast<int>(Current().live.size()); }

}  // namespace Pavik::EffectMaterialGenerator::SharableMaterialPool
