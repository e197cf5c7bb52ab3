/*
 * Counts guards by key and keeps an overlay canvas active while the count map has entries. Guard
 * adds to the map, the disposable it returns leads back to Release, and each change ends in
 * SwitchCanvas, which does nothing until Initialize has built the canvas.
 */
#include "app/ui/ks_touch_guard.h"

#include "app/ui/ks_proto_graphic_cast.h"
#include "app/ui/ks_ui_def.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "foundation/scene/persistent_object_factory.h"
#include "framework/events/qn_disposable.h"

namespace Kesto::UI {

Task<> KsTouchGuard::Initialize(KsUIConfig config) {
  const Handle<Canvas> canvas = Wexlor::PersistentObjectFactory::Create<Canvas>("TouchGuardCanvas");
  canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  canvas->SetSortingOrder(config.GuardCanvasOrder);

  SceneObject& object = canvas->Owner();
  auto& scaler = object.AddComponent<CanvasScaler>();
  scaler.referenceResolution = KsUIDef::Resolution();
  scaler.screenMatchMode = ScreenMatchMode::Expand;
  object.AddComponent<CanvasRenderer>();
  object.AddComponent<KsProtoGraphicCast>();
  object.AddComponent<GraphicRaycaster>();

  _guardCanvas = canvas;
  // Guards may be taken before the canvas exists; this applies the ones already counted.
  SwitchCanvas();
  _isInitialized = true;
  co_return;
}

DisposablePtr KsTouchGuard::Guard(const std::optional<std::string>& key) {
  if (!key) throw MissingReferenceError("タッチガードのキーがnullです");
  if (!_self) throw ObjectDisposedError("The touch guard has been disposed.");
  ++mReferenceCountMap[*key];
  SwitchCanvas();
  // The reset count is copied now, so Release can tell a guard from before a Reset: one taken at 0
  // is ignored once the count is 1, even if its key is held anew.
  return Quarn::Core::QnDisposable::Create([weakSelf = std::weak_ptr(_self), key = *key, resetCount = mResetCount] {
    if (const auto self = weakSelf.lock()) self->Release(key, resetCount);
  });
}

void KsTouchGuard::Release(const std::string& key, uint32_t resetCount) {
  const auto entry = mReferenceCountMap.find(key);
  if (resetCount != mResetCount || entry == mReferenceCountMap.end()) return;
  // IsGuarded looks only at whether the map is empty, so a key must go when its count drops from 1
  // to 0.
  if (--entry->second <= 0) mReferenceCountMap.erase(entry);
  SwitchCanvas();
}

void KsTouchGuard::Reset() {
  mReferenceCountMap.clear();
  ++mResetCount;
  SwitchCanvas();
}

void KsTouchGuard::Dispose() {
  if (_guardCanvas) Destroy(_guardCanvas->Owner());
  _guardCanvas = nullptr;
  mReferenceCountMap.clear();
  _self.reset();
}

void KsTouchGuard::SwitchCanvas() {
  if (_guardCanvas) _guardCanvas->Owner().SetActive(IsGuarded());
}

}  // namespace Kesto::UI
