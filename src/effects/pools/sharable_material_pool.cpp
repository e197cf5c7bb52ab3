/*
 * Shares one material among all holders of the same key by counting references. `Get` first looks
 * for a live entry and otherwise takes a recycled or new one; `Release` counts down and moves the
 * entry to the recycled list at zero. The material's name is the way back from a material to its
 * entry, so it must not be changed while the material is held.
 */
#include "effects/pools/sharable_material_pool.h"

#include <algorithm>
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
    int referenceCount = 0;
  };

  using Entries = std::map<std::string, Entry, std::less<>>;

  Entries live;
  /// The oldest first. Whole entries are kept, so that using one again allocates nothing.
  std::vector<Entries::node_type> recycled;
  size_t mostLive = 0;

  Pool() { recycled.reserve(InitialPoolCapacity); }
};

Pool& Current() { return Engine::ProcessState<Pool>(); }

// A recycled entry comes with a count of 0 and usually its old material. Its key can be changed
// only because the node is outside the map at that moment.
Pool::Entry& AddEntry(std::string_view key) {
  Pool& pool = Current();
  if (pool.recycled.empty()) return pool.live[std::string(key)];
  auto oldest = std::move(pool.recycled.front());
  pool.recycled.erase(pool.recycled.begin());
  oldest.key() = key;
  return pool.live.insert(std::move(oldest)).position->second;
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
  // The material was destroyed from outside. Dropping its entry, count included, lets `Get`
  // register the key afresh.
  if (!found->second.material) {
    live.erase(found);
    return nullptr;
  }
  ++found->second.referenceCount;
  return found->second.material;
}

MaterialHandle CreateAndRegisterToPool(const Engine::Handle<Engine::Shader>& shader, std::string_view materialName) {
  Pool& pool = Current();
  auto& [material, referenceCount] = AddEntry(materialName);
  pool.mostLive = std::max(pool.mostLive, pool.live.size());
  // Empty for a brand-new entry, and for a recycled one whose material was destroyed meanwhile.
  if (!material) material = Engine::Assets::Create<Engine::Material>();
  material->SetShader(shader);
  // `Release` searches by this name, so it has to equal the key.
  if (material->Name() != materialName) material->SetName(std::string(materialName));
  ++referenceCount;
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
  // After two `Get` calls for one key, the first `Release` leaves a count of 1 and stops here; the
  // second reaches 0 and recycles.
  if (--found->second.referenceCount > 0) return;
  // Keywords of the old key must not carry over to the next one. The list is copied because
  // switching a keyword off may change the list being walked.
  for (const std::string& keyword : std::vector(material->Keywords())) material->SetKeyword(keyword, false);
  pool.recycled.push_back(pool.live.extract(found));
}

int LiveKeyCount() { return static_cast<int>(Current().live.size()); }

int MostLiveKeyCount() { return static_cast<int>(Current().mostLive); }

int RecycledCount() {
  // A material destroyed from outside is made again when its entry is next used.
  return static_cast<int>(std::ranges::count_if(
      Current().recycled, [](const auto& entry) { return static_cast<bool>(entry.mapped().material); }));
}

}  // namespace Pavik::EffectMaterialGenerator::SharableMaterialPool
