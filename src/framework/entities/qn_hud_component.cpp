/*
 * Moves or turns the element in `OnLateFrame`, by a path that the canvas's render mode selects. An
 * overlay canvas takes the target's screen point as the position itself, while the remaining
 * screen mode converts it to the canvas rectangle's local coordinates first.
 */
#include "framework/entities/qn_hud_component.h"

#include "framework/math/qn_engine_math_helper.h"

namespace Quarn::Core {

using Engine::RenderMode;

void QnHudComponent::Describe(Engine::TypeBuilder<QnHudComponent>& type) {
  type.Base<Component>().Field("Offset", &QnHudComponent::Offset);
}

void QnHudComponent::Initialize(Engine::Handle<Engine::Canvas> canvas, Engine::Handle<Engine::SceneObject> target,
                                Engine::Handle<Engine::Camera> camera) {
  // Both rectangles are looked up before the canvas is stored, so if a first call throws here,
  // `OnLateFrame` finds no canvas and does nothing.
  mRectTransform = Engine::RectTransformOf(*this);
  mCanvasRectTransform = Engine::RectTransformOf(*canvas);
  mCanvas = std::move(canvas);
  mTargetObject = std::move(target);
  _camera = std::move(camera);
}

void QnHudComponent::OnLateFrame() {
  if (!_camera || !mCanvas) return;
  if (mCanvas->renderMode == RenderMode::WorldSpace) return FaceCamera();
  // Facing the camera needs no target, so this check follows that case.
  if (!mTargetObject) return;
  const Engine::Vector2 point = _camera->WorldToScreenPoint(mTargetObject->GetTransform().Position() + Offset);
  if (mCanvas->renderMode == RenderMode::ScreenSpaceOverlay) {
    mRectTransform->SetPosition(Engine::Vector3(point, 0));
  } else if (const auto local = Engine::ScreenPointToLocalPoint(*mCanvasRectTransform, point, _camera)) {
    mRectTransform->SetLocalPosition(Engine::Vector3(*local, 0));
  }
}

void QnHudComponent::FaceCamera() const {
  const Engine::Vector3 toCamera = _camera->GetTransform().Position() - mRectTransform->Position();
  mRectTransform->SetRotation(
      QnEngineMathHelper::ToQuaternion(QnQuaternion::LookRotation(QnEngineMathHelper::ToQnFloat3(toCamera))));
}

}  // namespace Quarn::Core
