/*
 * Gives views a subscription container, made on first use and disposed before OnDestroyedEvent
 * runs, and touch guards that can be requested unconditionally.
 */
#include "app/ui/ks_proto_view.h"

#include "app/ui/ks_ui_system.h"
#include "app/util/ks_nop_disposable.h"
#include "engine/scene/scene_object.h"

namespace Kesto::UI {

std::string KsProtoView::ViewName() const { return Owner().Name(); }

Quarn::Core::QnCompositeDisposable& KsProtoView::Subscriptions() {
  if (!_subscriptions && IsAlive()) _subscriptions = std::make_shared<Quarn::Core::QnCompositeDisposable>();
  return Require(_subscriptions);
}

DisposablePtr KsProtoView::Guard(bool useGuard, const std::optional<std::string>& key) const {
  if (!useGuard) return Core::KsNopDisposable::Instance();
  // A key that is given but empty is still used; only a missing one falls back to the name.
  return Require(KsUI::TouchGuard()).Guard(key ? *key : ViewName());
}

void KsProtoView::OnDestroyed() {
  if (_subscriptions) std::exchange(_subscriptions, nullptr)->Dispose();
  OnDestroyedEvent();
}

}  // namespace Kesto::UI
