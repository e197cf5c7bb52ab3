#pragma once

#include "app/kesto.h"
#include "engine/scene/component.h"

namespace Kesto::DebugMenu {

/// Marks the place of a debug menu in a scene.
class KsDebugMenuBehaviour final : public Component {
 public:
  static void Describe(TypeBuilder<KsDebugMenuBehaviour>& type) { type.Base<Component>(); }
};

}  // namespace Kesto::DebugMenu
