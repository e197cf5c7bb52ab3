/*
 * Keeps one camera object for the whole process and places it afresh for each overlay canvas that
 * asks. The reference to it lives in process state: OnCreated claims it, Instance finds or makes
 * its holder, and OnDestroyed gives it up. As the camera is shared, a later request for another
 * canvas moves it.
 */
#include "effects/canvas/ui_overlay_effect_camera.h"

#include "effects/pools/object_handler.h"
#include "engine/core/process_state.h"
#include "engine/scene/scenes.h"

namespace Pavik::EffectMaterialGenerator {
namespace {

constexpr float Distance = 100;

Engine::Handle<UIOverlayEffectCamera>& Current() {
  return Engine::ProcessState<Engine::Handle<UIOverlayEffectCamera>>();
}

}  // namespace

UIOverlayEffectCamera& UIOverlayEffectCamera::Instance() {
  auto& instance = Current();
  if (!instance) instance = Engine::Scenes::FindComponent<UIOverlayEffectCamera>(Engine::Search::IncludeInactive);
  if (!instance) instance = Engine::SceneObject::Create("UIOverlayEffectCamera").AddComponent<UIOverlayEffectCamera>();
  instance->Owner().SetActive(true);
  instance->SetEnabled(true);
  return *instance;
}

Engine::Camera& UIOverlayEffectCamera::GetCameraForOverlay(Engine::Canvas& canvas) {
  const Engine::Vector3 centre = canvas.RootCanvas().GetTransform().LocalPosition();
  Engine::Camera& camera = Instance().CameraForOverlay();
  camera.SetEnabled(false);
  camera.isOrthographic = true;
  // A root at (960, 540, 0) gives a size of 960 and puts the camera at (960, 540, -100).
  camera.orthographicSize = std::max(centre.x, centre.y);
  camera.nearPlane = 0.3f;
  camera.farPlane = 1000;
  camera.GetTransform().SetLocalPosition(centre - Engine::Vector3(0, 0, Distance));
  return camera;
}

Engine::Camera& UIOverlayEffectCamera::CameraForOverlay() {
  if (!_camera) _camera = Owner().GetComponent<Engine::Camera>();
  if (!_camera) _camera = Owner().AddComponent<Engine::Camera>();
  return *_camera;
}

void UIOverlayEffectCamera::OnCreated() {
  if (!Current()) Current() = this;
  // The first component created keeps the claim; a later one is disabled and its object destroyed.
  if (Current().Get() != this) {
    SetEnabled(false);
    return ObjectHandler::Destroy(Owner());
  }
  CameraForOverlay().SetEnabled(false);
  // Only a root can outlive its scene.
  if (Owner().Parent()) GetTransform().SetParent(nullptr);
  Owner().MakePersistent();
}

void UIOverlayEffectCamera::OnActivated() { Owner().SetTag("EditorOnly"); }

void UIOverlayEffectCamera::OnDestroyed() {
  // A duplicate also passes through here, and must not clear the reference to the survivor.
  if (Current().Get() == this) Current() = nullptr;
}

}  // namespace Pavik::EffectMaterialGenerator
