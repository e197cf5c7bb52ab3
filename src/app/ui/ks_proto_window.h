#pragma once

#include "app/ui/ks_proto_transitions.h"

namespace Kesto::UI {

using KsProtoWindowState = KsProtoViewState;

/// A whole view that is shown and hidden with clips, which the player on its own object plays.
class KsProtoWindow : public KsProtoTransitions<KsProtoRootView> {
 public:
  static void Describe(TypeBuilder<KsProtoWindow>& type);

  bool EnableSafeArea() const override { return enableSafeArea; }

  void DisableAutoPlayAnimation();

 protected:
  /// An override must call this.
  void OnCreatedEvent() override;

 private:
  Handle<ClipPlayer> TransitionAnimation() final { return Animation(); }

  bool enableSafeArea = false;
};

/// A window that asks or tells the player something.
class KsProtoDialog : public KsProtoWindow {
 public:
  static void Describe(TypeBuilder<KsProtoDialog>& type) { type.Base<KsProtoWindow>(); }
};

}  // namespace Kesto::UI
