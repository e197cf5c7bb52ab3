/*
 * Prepares a window at creation: its state is initialized and its player kept from starting a clip
 * by itself.
 */
#include "app/ui/ks_proto_window.h"

namespace Kesto::UI {

void KsProtoWindow::Describe(TypeBuilder<KsProtoWindow>& type) {
  // The clips belong to KsProtoTransitions, which this chain of bases skips.
  type.Base<KsProtoRootView>()
      .Field("enableSafeArea", &KsProtoWindow::enableSafeArea)
      .Field("showClip", &KsProtoWindow::showClip)
      .Field("hideClip", &KsProtoWindow::hideClip);
}

void KsProtoWindow::DisableAutoPlayAnimation() {
  if (const auto animation = Animation()) animation->playsAutomatically = false;
}

void KsProtoWindow::OnCreatedEvent() {
  InitializeState();
  DisableAutoPlayAnimation();
}

}  // namespace Kesto::UI
