#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/util/ks_component_cache.h"
#include "engine/core/disposable.h"
#include "engine/scene/rect_transform.h"
#include "framework/events/qn_composite_disposable.h"

namespace Kesto::UI {

/// What whole views and their pieces have in common. Override the `...Event` hooks, not the engine's callbacks.
class KsProtoView : public Component {
 public:
  static void Describe(TypeBuilder<KsProtoView>& type) { type.Base<Component>(); }

  virtual std::string ViewName() const;
  Handle<RectTransform> GetRectTransform() { return _rectTransform.Get(*this); }

  /// Disposed when the view is destroyed. Throws after that.
  Quarn::Core::QnCompositeDisposable& Subscriptions();

  /// With `useGuard`, a touch guard under `key` or the view's name; otherwise a disposable that does nothing.
  [[nodiscard]] DisposablePtr Guard(bool useGuard, const std::optional<std::string>& key = std::nullopt) const;

 protected:
  virtual void OnCreatedEvent() {}
  virtual void OnFirstFrameEvent() {}
  virtual void OnDestroyedEvent() {}

  void OnCreated() override { OnCreatedEvent(); }
  void OnFirstFrame() override { OnFirstFrameEvent(); }
  void OnDestroyed() final;

 private:
  Core::KsComponentCache<RectTransform> _rectTransform;
  std::shared_ptr<Quarn::Core::QnCompositeDisposable> _subscriptions;
};

}  // namespace Kesto::UI
