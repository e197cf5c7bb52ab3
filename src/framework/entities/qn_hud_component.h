#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace Quarn::Core {

/// Keeps an element of a canvas over an object in the world. On a canvas in world space it only turns to the camera.
/// While the camera, the canvas or the object that it needs is missing, it stays as it is.
class QnHudComponent : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<QnHudComponent>& type);

  /// From the target's position, in the world.
  Engine::Vector3 Offset{0};

  /// Throws unless this component's object and the canvas's have rectangles.
  void Initialize(Engine::Handle<Engine::Canvas> canvas, Engine::Handle<Engine::SceneObject> target,
                  Engine::Handle<Engine::Camera> camera);

  const Engine::Handle<Engine::Camera>& Camera() const { return _camera; }
  void SetCamera(Engine::Handle<Engine::Camera> camera) { _camera = std::move(camera); }

 private:
  void OnLateFrame() override;
  void FaceCamera() const;

  Engine::Handle<Engine::Canvas> mCanvas;
  Engine::Handle<Engine::RectTransform> mRectTransform;
  Engine::Handle<Engine::RectTransform> mCanvasRectTransform;
  Engine::Handle<Engine::SceneObject> mTargetObject;
  Engine::Handle<Engine::Camera> _camera;
};

}  // namespace Quarn::Core
