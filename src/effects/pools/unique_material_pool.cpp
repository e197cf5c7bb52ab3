/*
 * Lends each caller a material of its own from an object pool. `Get` fills the pool on first use,
 * then sets shader and name; `Release` sends the material through `OnReleasePoolObject`, which
 * resets its properties. The reset relies on the untouched material that `Get` has recorded for
 * the shader.
 */
#include "effects/pools/unique_material_pool.h"

#include <array>
#include <unordered_map>

#include "effects/pools/object_handler.h"
#include "engine/assets/assets.h"
#include "engine/core/object_pool.h"
#include "engine/core/process_state.h"

namespace Pavik::EffectMaterialGenerator::UniqueMaterialPool {
namespace {

using MaterialHandle = Engine::Handle<Engine::Material>;
using ShaderHandle = Engine::Handle<Engine::Shader>;

struct Pool {
  ShaderHandle dummyShader;
  /// An untouched material for each shader, to reset the others from.
  std::unordered_map<ShaderHandle, Engine::Material> defaults;
  bool isInitialized = false;
  Engine::ObjectPool<Engine::Material> materials{{.create = OnCreatePoolObject,
                                                  .onRelease = OnReleasePoolObject,
                                                  .onDestroy = OnDestroyPoolObject,
                                                  .defaultCapacity = DefaultCapacity,
                                                  .maxSize = MaxFreeCount}};

  // Creates the untouched material on the first request for a shader and returns the same one
  // afterwards.
  const Engine::Material& DefaultsOf(const ShaderHandle& shader) {
    return defaults.try_emplace(shader, shader).first->second;
  }
};

Pool& Current() { return Engine::ProcessState<Pool>(); }

}  // namespace

void InitializePool(const ShaderHandle& shader) {
  Pool& pool = Current();
  if (std::exchange(pool.isInitialized, true)) return;
  // Must be set before the first `Get` below, since `OnCreatePoolObject` reads it.
  pool.dummyShader = shader;
  std::array<std::shared_ptr<Engine::Material>, DefaultCapacity> first;
  // All are taken before any is given back; releasing each at once would hand out the same
  // material again and again.
  for (auto& material : first) material = pool.materials.Get();
  for (auto& material : first) pool.materials.Release(material);
}

MaterialHandle Get(const ShaderHandle& shader, std::string_view materialName) {
  InitializePool(shader);
  MaterialHandle material = Current().materials.Get();
  // A pooled material may have been destroyed from outside, which leaves the handle empty.
  if (!material) material = OnCreatePoolObject();
  material->SetShader(shader);
  material->SetName(std::string(materialName));
  // Called for its side effect: it records the shader, so that `OnReleasePoolObject` will know it.
  Current().DefaultsOf(shader);
  return material;
}

void Release(const MaterialHandle& material) {
  if (material) Current().materials.Release(material.Share());
}

std::shared_ptr<Engine::Material> OnCreatePoolObject() {
  return MaterialHandle(Engine::Assets::Create<Engine::Material>(Current().dummyShader)).Share();
}

void OnReleasePoolObject(Engine::Material& material) {
  Pool& pool = Current();
  // A shader that was put on the material later may never have gone through `Get`. The defaults of
  // the pool's first shader are used then.
  const bool isKnown = pool.defaults.contains(material.GetShader());
  material.CopyPropertiesFrom(pool.DefaultsOf(isKnown ? material.GetShader() : pool.dummyShader));
}

void OnDestroyPoolObject(Engine::Material& material) { ObjectHandler::Destroy(material); }

}  // namespace Pavik::EffectMaterialGenerator::UniqueMaterialPool
