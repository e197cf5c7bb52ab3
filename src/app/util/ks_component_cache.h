#pragma once

#include "app/util/ks_scene_object_util.h"

namespace Kesto::Core {

/// Looks a component up once and remembers the answer, even if that was none. A forced `Get` looks again unless the
/// remembered component is alive.
template <class T>
class KsComponentCache {
 public:
  const Handle<T>& Cache() const { return _component; }

  const Handle<T>& Get(const Handle<SceneObject>& sceneObject, bool forced = false) {
    return Lookup(sceneObject, forced);
  }
  const Handle<T>& Get(const Handle<Component>& component, bool forced = false) { return Lookup(component, forced); }

 private:
  template <class Holder>
  const Handle<T>& Lookup(const Holder& holder, bool forced) {
    if (!std::exchange(_isCached, true) || forced) KsSceneObjectUtil::GetComponentProperty(holder, _component);
    return _component;
  }

  bool _isCached = false;
  Handle<T> _component;
};

}  // namespace Kesto::Core
