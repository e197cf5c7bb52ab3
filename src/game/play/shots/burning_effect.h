#pragma once

#include "app/kesto.h"
#include "engine/scene/scene_object.h"

namespace Kesto::Brackle {

class GameContext;

/// The flames on a target, which exist only while it burns.
class BurningEffect {
 public:
  void Update(const GameContext& context, bool isBurning, const Component& parent);

 private:
  Handle<SceneObject> _flames;
};

}  // namespace Kesto::Brackle
