#pragma once

#include "app/ui/ks_proto_transitions.h"

namespace Kesto::UI {

using KsProtoPieceState = KsProtoViewState;

/// A panel, badge or banner that is shown and hidden on its own, inside a view.
class KsProtoPieceView : public KsProtoTransitions<KsProtoView> {
 public:
  static void Describe(TypeBuilder<KsProtoPieceView>& type);

  /// Those of its own object, unless the template names others. Either may be empty.
  const Handle<ClipPlayer>& Animation() const { return targetAnimation; }
  const Handle<CanvasGroup>& GetCanvasGroup() const { return canvasGroup; }

  /// Does nothing without a canvas group.
  void EnableTouch(bool isEnabled);

 private:
  void OnCreated() final;
  Handle<ClipPlayer> TransitionAnimation() final { return targetAnimation; }
  void OnStateChanged() final;

  Handle<ClipPlayer> targetAnimation;
  Handle<CanvasGroup> canvasGroup;
  /// Whether it takes touches only while it is shown and at rest.
  bool autoBlocksRaycast = true;
};

}  // namespace Kesto::UI
