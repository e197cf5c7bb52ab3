/*
 * Finds the active cameras and converts between world, view, clip and screen space. Activation
 * puts a camera on a shared active list, which the lookups read. The conversions derive from the
 * camera's transform, its lens fields and the current screen size at each call, so nothing has to
 * be refreshed when one of them changes.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/application.h"
#include "engine/scene/active_list.h"
#include "engine/scene/scenes.h"

namespace Engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Base<Component>()
      .Field("isOrthographic", &Camera::isOrthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearPlane", &Camera::nearPlane)
      .Field("farPlane", &Camera::farPlane)
      .Field("depth", &Camera::depth)
      .Field("background", &Camera::background)
      .Field("cullingMask", &Camera::cullingMask);
}

Handle<Camera> Camera::Main() {
  Camera* main = nullptr;
  ActiveList<Camera>::ForEach([&](Camera& camera) {
    // The walk goes on after a match, so the null check is what makes the first one win.
    if (!main && camera.Owner().Tag() == MainTag) main = &camera;
  });
  if (main) return main;

  // All components of a new scene are created before any of them is activated.
  for (const auto& camera : Scenes::FindComponents<Camera>()) {
    // A camera found here may not be on the active list yet, so its own enabled flag is tested
    // instead.
    if (camera->IsEnabled() && camera->Owner().Tag() == MainTag) return camera;
  }
  return nullptr;
}

std::vector<Handle<Camera>> Camera::All() {
  std::vector<Handle<Camera>> cameras;
  ActiveList<Camera>::ForEach([&](Camera& camera) { cameras.emplace_back(camera); });
  return cameras;
}

float Camera::Aspect() {
  const Vector2 size = Application::GetScreen().size;
  return size.x / size.y;
}

float Camera::HalfHeightAt(float distance) const {
  // With a field of view of 60 degrees, a distance of 10 gives 10 * tan(30°), about 5.77. An
  // orthographic camera ignores the distance.
  return isOrthographic ? orthographicSize : distance * std::tan(fieldOfView * DegreesToRadians / 2);
}

Matrix4 Camera::WorldToView() const {
  // The conjugate of a unit quaternion is its inverse. The transform's scale is left out, so
  // scaling the camera's object does not zoom the view.
  const Quaternion back = glm::conjugate(GetTransform().Rotation());
  return Compose(back * -GetTransform().Position(), back, Vector3(1));
}

Matrix4 Camera::ViewToClip() const {
  // Left-handed, as the camera looks along positive z, with clip depth from -1 to 1.
  if (!isOrthographic) return glm::perspectiveLH_NO(fieldOfView * DegreesToRadians, Aspect(), nearPlane, farPlane);
  const float halfWidth = orthographicSize * Aspect();
  return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 view = MultiplyPoint(WorldToView(), world);
  const Vector2 half = Application::GetScreen().size / 2.0f;
  const float halfHeight = HalfHeightAt(view.z);
  // Both axes use the vertical ratio, as a unit is as many pixels wide as high. On a 1920 by 1080
  // screen with an orthographic size of 5, view x = 2 lands at 960 + 2 * 540 / 5 = 1176. A
  // perspective camera has no height at distance 0, where the screen's centre stands in for a
  // division by zero.
  return {halfHeight == 0 ? half : half + Vector2(view) * (half.y / halfHeight), view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 half = Application::GetScreen().size / 2.0f;
  const Vector3 view((Vector2(screen) - half) * (HalfHeightAt(screen.z) / half.y), screen.z);
  return GetTransform().Position() + GetTransform().Rotation() * view;
}

void Camera::OnActivated() { ActiveList<Camera>::Add(*this); }
void Camera::OnDeactivated() { ActiveList<Camera>::Remove(*this); }

}  // namespace Engine
