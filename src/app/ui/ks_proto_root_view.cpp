/*
 * Fits the view to the safe area before its first-frame hook runs, so that the hook already finds
 * the fitted rectangle.
 */
#include "app/ui/ks_proto_root_view.h"

#include "app/ui/ks_canvas_util.h"

namespace Kesto::UI {

void KsProtoRootView::Describe(TypeBuilder<KsProtoRootView>& type) {
  type.Base<KsProtoView>()
      .Field("customSafeAreaTarget", &KsProtoRootView::customSafeAreaTarget)
      .Field("cancelSafeAreaTargets", &KsProtoRootView::cancelSafeAreaTargets);
}

void KsProtoRootView::ProcessSafeArea() {
  if (!EnableSafeArea()) return;
  KsSafeAreaUtil::ApplySafeArea(customSafeAreaTarget ? customSafeAreaTarget : GetRectTransform());
  // Has to come second: it undoes the fit for children of the rectangle fitted above.
  KsSafeAreaUtil::CancelSafeArea(cancelSafeAreaTargets);
}

void KsProtoRootView::OnFirstFrame() {
  ProcessSafeArea();
  OnFirstFrameEvent();
}

}  // namespace Kesto::UI
