/*
 * Keeps a drawable in the shared active list while it is active, and by default shows it through
 * cameras whose culling mask contains its object's layer.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/scene/active_list.h"

namespace Engine {

void Drawable::Describe(TypeBuilder<Drawable>& type) {
  type.Base<Component>().Field("sortingOrder", &Drawable::_sortingOrder);
}

bool Drawable::IsSeenIn(const View& view) const {
  return view.camera && view.camera->cullingMask.Contains(Owner().Layer());
}

void Drawable::OnActivated() { ActiveList<Drawable>::Add(*this); }
void Drawable::OnDeactivated() { ActiveList<Drawable>::Remove(*this); }

}  // namespace Engine
