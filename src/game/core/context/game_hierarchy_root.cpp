#include "game/core/context/game_hierarchy_root.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Kesto::Brackle {

void GameHierarchyRoot::Describe(TypeBuilder<GameHierarchyRoot>& type) {
  type.Base<Component>()
      .Field("Camera", &GameHierarchyRoot::Camera)
      .Field("Canvas", &GameHierarchyRoot::Canvas)
      .Field("World", &GameHierarchyRoot::World)
      .Field("SafeArea", &GameHierarchyRoot::SafeArea);
}

}  // namespace Kesto::Brackle
