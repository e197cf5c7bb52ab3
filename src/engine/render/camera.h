#pragma once

#include <vector>

#include "engine/assets/layers.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Shows the world over the whole screen, looking along its transform's z axis. Cameras draw in order of depth, and the
/// first clears the screen to its background.
class Camera final : public Component {
 public:
  static constexpr std::string_view MainTag = "MainCamera";

  static void Describe(TypeBuilder<Camera>& type);

  /// The first active camera whose object has the `MainTag`.
  static Handle<Camera> Main();
  static std::vector<Handle<Camera>> All();

  bool isOrthographic = true;
  /// Half the height that an orthographic camera sees.
  float orthographicSize = 5;
  /// From bottom to top, in degrees.
  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  float depth = 0;
  Color background = Color::Black();
  LayerMask cullingMask;

  /// Width over height.
  static float Aspect();
  /// Half the height that is seen at a distance.
  float HalfHeightAt(float distance) const;

  Matrix4 WorldToView() const;
  Matrix4 ViewToClip() const;

  /// A screen point's z is its distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace Engine
