#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Root objects, and the lifetime of their work. There are two scenes at a time; "engine/scene/scenes.h" is their
/// public face.
struct Scene {
  std::string name;
  Lifetime lifetime;
  std::vector<std::shared_ptr<SceneObject>> roots;

  static Scene& Current();
  /// Holds the objects that survive scene loads. Its lifetime is the process's.
  static Scene& Persistent();

  /// Ends the lifetime, then destroys every object.
  void Unload();
  /// Takes over the children of a dormant object, and activates them once all are in place.
  void Populate(SceneObject& content);
};

}  // namespace Engine
