#pragma once

#include <string_view>

#include "engine/render/material.h"

/// The materials of world effects: one for each material key, named after it and counted by the slots that hold it.
/// One that nobody holds is kept, to be used again under any key.
namespace Pavik::EffectMaterialGenerator::SharableMaterialPool {

inline constexpr int InitialPoolCapacity = 16;

/// Every call must be matched by a `Release`.
Engine::Handle<Engine::Material> Get(const Engine::Handle<Engine::Shader>& shader, std::string_view materialName);
/// Ignores an empty handle. A material whose name is no live key is an `InvalidOperationError`.
void Release(const Engine::Handle<Engine::Material>& material);

/// Has an effect once.
void InitializePool();
/// The key's material, which is now held once more; or nothing.
Engine::Handle<Engine::Material> FindFromPool(std::string_view materialName);
/// The oldest recycled material, or else a new one, held once under a key that is not live.
Engine::Handle<Engine::Material> CreateAndRegisterToPool(const Engine::Handle<Engine::Shader>& shader,
                                                         std::string_view materialName);

/// How many keys are held by some slot.
int LiveKeyCount();
/// The most keys that were ever held at once. A material is made only when none waits, so no more are ever kept.
int MostLiveKeyCount();
/// How many materials wait to be used again.
int RecycledCount();

}  // namespace Pavik::EffectMaterialGenerator::SharableMaterialPool
