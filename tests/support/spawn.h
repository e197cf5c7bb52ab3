#pragma once

#include <string_view>

#include "engine/assets/template_reader.h"
#include "engine/core/json.h"
#include "engine/scene/scene_object.h"

namespace Testing {

/// Puts an object into the current scene, from JSON in the form of a template.
inline Engine::SceneObject& Spawn(std::string_view json, const Engine::Handle<Engine::Transform>& parent = nullptr) {
  return Engine::SceneObject::Place(Engine::ReadTemplate(Engine::Json::Parse(json), "Spawned"), parent);
}

/// The same, for the first `T` on the object or below it.
template <class T>
T& Spawn(std::string_view json, const Engine::Handle<Engine::Transform>& parent = nullptr) {
  return *Spawn(json, parent).GetComponentInChildren<T>(Engine::Search::IncludeInactive);
}

}  // namespace Testing
