#include "engine/runtime/engine_types.h"

#include "engine/assets/layers.h"
#include "engine/assets/template.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

const TypeTable& EngineTypes() {
  static const auto table = TypeTable::Of<
      // Assets
      Layers, Template,
      // Scene
      SceneObject, Transform, RectTransform>("Engine");
  return table;
}

}  // namespace Engine
