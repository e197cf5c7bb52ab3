#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A track together with the field that it drives below one player. The track must outlive it.
class BoundTrack {
 public:
  /// Throws a `JsonError` if there is no such object, component or field, or a key does not fit the field.
  BoundTrack(const Track& track, SceneObject& root, const std::string& place);

  /// Does nothing once the target has been destroyed.
  void Apply(float time) const;
  /// The object whose active flag it drives, if one of its keys shows it.
  Handle<SceneObject> ShownObject() const;

 private:
  void BindField(const JsonReader& place);

  const Track* _track;
  Handle<SceneObject> _object;
  Handle<Component> _component;
  const Type* _type = nullptr;
  const Field* _field = nullptr;
  void* _address = nullptr;
  /// Of a field that is blended: how many floats it has, and their values at each key.
  int _floatCount = 0;
  std::vector<Vector4> _values;
};

}  // namespace Engine
