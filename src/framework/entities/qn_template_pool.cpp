/*
 * Keeps pools in a process-wide registry under integer keys and lends out copies of each pool's
 * template. No record of lent instances exists: `FindFree` and `Trim` go by whether an instance's
 * object is active, and `Return` only has to switch it off. Instances destroyed elsewhere leave
 * empty handles, which are dropped before a pool searches, warms or trims. `OnUpdate` trims at
 * most one pool per call, from a list that it rebuilds after a pool was created or deleted.
 */
#include "framework/entities/qn_template_pool.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/process_state.h"

namespace Quarn::Core::QnTemplatePool {

using Engine::Component;
using Engine::Handle;

namespace {

struct Registry {
  std::map<int, std::shared_ptr<Pool>> mPoolMap;
  std::vector<std::shared_ptr<Pool>> mPools;
  uint32_t mListCheckIndex = 0;
  bool mDirty = false;
};

std::optional<Registry>& RegistryIfAny() { return Engine::ProcessState<std::optional<Registry>>(); }

Registry& GetRegistry() {
  auto& registry = RegistryIfAny();
  if (!registry) throw Engine::NotSupportedError("QnTemplatePool is not initialised.");
  return *registry;
}

// Reads through the handle, so callers drop destroyed instances first.
bool IsFree(const Handle<Component>& instance) { return !instance->Owner().IsActive(); }

}  // namespace

void Pool::Initialize(Handle<Component> original, int maxCount, bool isLimited) {
  mTemplate = std::move(original);
  mIssueIndex = 0;
  mMaxCount = maxCount;
  mIsLimited = isLimited;
  _isDisposed = false;
}

void Pool::Dispose() {
  for (const Handle<Component>& instance : std::exchange(mInstances, {})) {
    if (instance) Engine::Destroy(instance->Owner());
  }
  mTemplate = nullptr;
  _isDisposed = true;
}

Engine::Routine Pool::Warm(int count, int createSpan) {
  ForgetDestroyed();
  // A limit of 16 with 10 instances cuts a request for 20 to 6; a negative limit counts as 0.
  if (mIsLimited) count = std::min(count, std::max(mMaxCount, 0) - static_cast<int>(mInstances.size()));
  // Instances that are issued meanwhile count towards the limit too.
  for (int inThisFrame = 0; count > 0 && HasRoom(); --count) {
    Create();
    // With `createSpan` 2 the counter reads 0, 1, 2, so the third instance ends the frame's share.
    if (inThisFrame++ < createSpan) continue;
    inThisFrame = 0;
    co_yield Engine::NextStep;
  }
}

void Pool::Trim() {
  if (mIsLimited) return;
  ForgetDestroyed();
  // With 20 instances and a maximum of 16, the first 4 free ones go; if fewer are free, the pool
  // stays over the maximum.
  const std::ptrdiff_t surplus = std::ssize(mInstances) - mMaxCount;
  for (const Handle<Component>& instance : mInstances) {
    if (std::ssize(mRemoves) >= surplus) break;
    if (IsFree(instance)) mRemoves.push_back(instance);
  }
  // Removal erases from `mInstances`, so it waits until the loop over that list is done.
  for (const Handle<Component>& instance : mRemoves) DestroyAndRemoveComponent(instance);
  mRemoves.clear();
}

void Pool::DestroyAndRemoveComponent(Handle<Component> component) {
  if (component) Engine::Destroy(component->Owner());
  std::erase(mInstances, component);
}

Handle<Component> Pool::Create() {
  const auto originals = mTemplate->Owner().Components();
  // The template's position among its object's components is used again below to pick its
  // counterpart in the copy.
  const auto place =
      std::ranges::find(originals, mTemplate.Get(), &std::shared_ptr<Component>::get) - originals.begin();
  const auto copy = mTemplate->Owner().CopyDormant();
  copy->GetTransform().SetLocalPosition(Engine::Vector3(0));
  copy->GetTransform().SetLocalEulerAngles(Engine::Vector3(0));
  // Listed before its callbacks run, since they may issue from this pool or delete it.
  const Handle<Component> instance = mInstances.emplace_back(copy->Components()[place]);
  Engine::SceneObject::Place(copy, nullptr).SetActive(false);
  return instance;
}

Handle<Component> Pool::FindFree() {
  ForgetDestroyed();
  for (size_t looks = 0; looks < mInstances.size(); ++looks) {
    // The modulo keeps the index within a list that may have shrunk since the last search.
    const Handle<Component>& instance = mInstances[mIssueIndex++ % mInstances.size()];
    if (IsFree(instance)) return instance;
  }
  mIssueIndex = 0;
  return nullptr;
}

void Pool::ForgetDestroyed() {
  std::erase_if(mInstances, [](const Handle<Component>& instance) { return !instance; });
}

bool Pool::HasRoom() const { return !_isDisposed && (!mIsLimited || std::ssize(mInstances) < mMaxCount); }

void Initialize() {
  Dispose();
  RegistryIfAny().emplace();
}

void Dispose() {
  // `DeleteAllPool` would throw without a registry, and `Initialize` comes here before the first
  // one exists.
  if (!RegistryIfAny()) return;
  DeleteAllPool();
  RegistryIfAny().reset();
}

std::shared_ptr<Pool> FindPool(int key) {
  const auto& pools = GetRegistry().mPoolMap;
  const auto found = pools.find(key);
  return found == pools.end() ? nullptr : found->second;
}

void CreatePool(int key, Handle<Component> original, int maxCount, bool isLimited) {
  Registry& registry = GetRegistry();
  std::shared_ptr<Pool>& pool = registry.mPoolMap[key];
  if (pool) return;
  pool = std::make_shared<Pool>();
  pool->Initialize(std::move(original), maxCount, isLimited);
  registry.mDirty = true;
}

void DeletePool(int key) {
  Registry& registry = GetRegistry();
  // Taken out of the map before disposal, so a lookup of the key meanwhile finds no pool, while
  // `entry` still holds it.
  const auto entry = registry.mPoolMap.extract(key);
  if (!entry) return;
  entry.mapped()->Dispose();
  registry.mDirty = true;
}

void DeleteAllPool() {
  Registry& registry = GetRegistry();
  for (const auto& [key, pool] : std::exchange(registry.mPoolMap, {})) pool->Dispose();
  registry.mPools.clear();
  registry.mDirty = false;
}

Engine::Routine Warm(int key, int count, int createSpan) {
  // The local pointer keeps the pool alive while its routine runs, even if the key is deleted.
  if (const auto pool = FindPool(key)) co_yield pool->Warm(count, createSpan);
}

void Return(const Handle<Component>& component) {
  if (!component) return;
  Engine::SceneObject& object = component->Owner();
  object.GetTransform().SetParent(nullptr, /*keepWorldPlacement=*/false);
  object.SetActive(false);
}

void OnUpdate() {
  Registry& registry = GetRegistry();
  if (std::exchange(registry.mDirty, false)) {
    registry.mPools.clear();
    for (const auto& [key, pool] : registry.mPoolMap) registry.mPools.push_back(pool);
  }
  if (registry.mPools.empty()) return;
  registry.mPools[registry.mListCheckIndex++ % registry.mPools.size()]->OnUpdate(/*execTrim=*/true);
}

}  // namespace Quarn::Core::QnTemplatePool
