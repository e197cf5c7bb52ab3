/*
 * Finds the piece's clip player and canvas group at creation, then, with autoBlocksRaycast set,
 * switches touches on or off as its transitions change state.
 */
#include "app/ui/ks_proto_piece_view.h"

namespace Kesto::UI {

void KsProtoPieceView::Describe(TypeBuilder<KsProtoPieceView>& type) {
  type.Base<KsProtoView>()
      .Field("targetAnimation", &KsProtoPieceView::targetAnimation)
      .Field("canvasGroup", &KsProtoPieceView::canvasGroup)
      .Field("showClip", &KsProtoPieceView::showClip)
      .Field("hideClip", &KsProtoPieceView::hideClip)
      .Field("autoBlocksRaycast", &KsProtoPieceView::autoBlocksRaycast);
}

void KsProtoPieceView::EnableTouch(bool isEnabled) {
  if (canvasGroup) canvasGroup->blocksRaycasts = isEnabled;
}

void KsProtoPieceView::OnCreated() {
  // Sets the state without calling OnStateChanged, so the group keeps its own blocksRaycasts until
  // the first show or hide.
  InitializeState();
  if (!targetAnimation) targetAnimation = Owner().GetComponent<ClipPlayer>();
  if (!canvasGroup) canvasGroup = Owner().GetComponent<CanvasGroup>();
  if (targetAnimation) targetAnimation->playsAutomatically = false;
  OnCreatedEvent();
}

void KsProtoPieceView::OnStateChanged() {
  if (autoBlocksRaycast) EnableTouch(IsIdle());
}

}  // namespace Kesto::UI
