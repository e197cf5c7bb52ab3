#pragma once

#include <memory>
#include <string_view>

#include "engine/render/material.h"

/// The materials of UI effects: every request gets one of its own. They come back with their shader's defaults, the
/// last released first.
namespace Pavik::EffectMaterialGenerator::UniqueMaterialPool {

inline constexpr int DefaultCapacity = 10;
/// A material that is released while so many are free is destroyed.
inline constexpr int MaxFreeCount = 1000;

Engine::Handle<Engine::Material> Get(const Engine::Handle<Engine::Shader>& shader, std::string_view materialName);
/// Ignores an empty handle. A material that is free already is an `InvalidOperationError`.
void Release(const Engine::Handle<Engine::Material>& material);

/// Has an effect once: makes the first free materials, with the shader that all new ones start with.
void InitializePool(const Engine::Handle<Engine::Shader>& shader);

std::shared_ptr<Engine::Material> OnCreatePoolObject();
void OnReleasePoolObject(Engine::Material& material);
void OnDestroyPoolObject(Engine::Material& material);

}  // namespace Pavik::EffectMaterialGenerator::UniqueMaterialPool
