#pragma once

#include "app/kesto.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Kesto::Brackle {

/// The fixed places of the game scene.
class GameHierarchyRoot final : public Component {
 public:
  static void Describe(TypeBuilder<GameHierarchyRoot>& type);

  Handle<Engine::Camera> Camera;
  /// Of the HUD and the screens.
  Handle<Engine::Canvas> Canvas;
  /// The parent of everything in a stage.
  Handle<SceneObject> World;
  Handle<RectTransform> SafeArea;
};

}  // namespace Kesto::Brackle
