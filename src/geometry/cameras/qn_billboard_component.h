#pragma once

#include "engine/render/camera.h"

namespace Quarn::Game {

/// Keeps a flat mesh that lies in its object's x-z plane turned to a camera. It sets the local rotation, so the object
/// belongs under a parent that is not turned.
class QnBillboardComponent final : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<QnBillboardComponent>& type);

  /// The main camera as of the component's creation, until another is set. Without one nothing turns.
  const Engine::Handle<Engine::Camera>& Camera() const { return _camera; }
  void SetCamera(Engine::Handle<Engine::Camera> camera) { _camera = std::move(camera); }

  /// The roll in the camera's view plane, in degrees. Creation resets it to 0, whatever the scene says.
  float ZAngle = 0;

 private:
  static const Engine::Quaternion AdjustEuler;

  void OnCreated() override;
  void OnLateFrame() override;

  Engine::Handle<Engine::Camera> _camera;
};

}  // namespace Quarn::Game
