#pragma once

#include "engine/scene/handle.h"

namespace Pavik::EffectMaterialGenerator::ObjectHandler {

/// Destroys an engine object at the end of the frame, so that what is being drawn stays whole.
inline void Destroy(const Engine::Handle<Engine::Object>& object) { Engine::Destroy(object); }

}  // namespace Pavik::EffectMaterialGenerator::ObjectHandler
