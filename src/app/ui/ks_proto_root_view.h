#pragma once

#include <vector>

#include "app/ui/ks_proto_view.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/graphic.h"

namespace Kesto::UI {

/// The base of every whole view: a screen or a window, which can fit itself to the safe area at its first frame.
class KsProtoRootView : public KsProtoView {
 public:
  static void Describe(TypeBuilder<KsProtoRootView>& type);

  virtual bool EnableSafeArea() const = 0;

  /// Those of the view's own object, looked up once. Either may be empty.
  Handle<ClipPlayer> Animation() { return _animation.Get(*this); }
  Handle<CanvasGroup> GetCanvasGroup() { return _canvasGroup.Get(*this); }

  /// Does nothing unless `EnableSafeArea`.
  void ProcessSafeArea();

 private:
  void OnFirstFrame() final;

  /// What is fitted in place of the view's own rectangle, if anything.
  Handle<RectTransform> customSafeAreaTarget;
  /// Children of the fitted rectangle that are to cover the whole screen again.
  std::vector<Handle<RectTransform>> cancelSafeAreaTargets;
  Core::KsComponentCache<ClipPlayer> _animation;
  Core::KsComponentCache<CanvasGroup> _canvasGroup;
};

}  // namespace Kesto::UI
