/*
 * Turns the component's own activation callbacks into events, so that other code can follow its
 * life without deriving from it. The events are members, so a reference to one is valid only while
 * the component exists.
 */
#pragma once

#include "app/kesto.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Kesto::Core {

/// Announces its own enabling, disabling and destruction.
class KsEventMonitorBehaviour final : public Component {
 public:
  static void Describe(TypeBuilder<KsEventMonitorBehaviour>& type) { type.Base<Component>(); }

  Event<>& EnabledEvent() { return _enabled; }
  Event<>& DisabledEvent() { return _disabled; }
  Event<>& DestroyedEvent() { return _destroyed; }

 private:
  void OnActivated() override { _enabled.Raise(); }
  void OnDeactivated() override { _disabled.Raise(); }
  void OnDestroyed() override { _destroyed.Raise(); }

  Event<> _enabled;
  Event<> _disabled;
  Event<> _destroyed;
};

}  // namespace Kesto::Core
