#pragma once

#include "engine/scene/scene_object.h"
#include "framework/util/qn_string.h"

namespace Quarn::Core {

class QnEntity;

/// A component that knows the entity it is a part of. Its hooks are `OnDelete`, `OnActiveChanged` and the engine's
/// `OnCreated`, `OnFirstFrame`, `OnFrame`, `OnLateFrame` and `OnPhysicsStep`; no override needs to call this class's.
class QnBehaviour : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<QnBehaviour>& type) { type.Base<Component>(); }

  // These three are set from the start of `OnCreated` to the end of `OnDelete`.

  const Engine::Handle<Engine::Transform>& Transform() const { return mTransform; }
  const Engine::Handle<Engine::SceneObject>& SceneObject() const { return mSceneObject; }
  /// The nearest one on or above the object when the component was created; empty if there was none.
  const Engine::Handle<QnEntity>& Entity() const { return mEntity; }

  /// The entity's, or the null text without one.
  virtual QnString ObjectType() const;

 protected:
  virtual void OnDelete() {}
  virtual void OnActiveChanged(bool /*active*/) {}

 private:
  void OnCreating() final;
  void OnActivated() final { OnActiveChanged(true); }
  void OnDeactivated() final { OnActiveChanged(false); }
  void OnDestroyed() final;

  Engine::Handle<Engine::Transform> mTransform;
  Engine::Handle<Engine::SceneObject> mSceneObject;
  Engine::Handle<QnEntity> mEntity;
};

}  // namespace Quarn::Core
