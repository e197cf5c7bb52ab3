/*
 * Creates a gauge on the canvas, places it over a world point, and eases its bar to the hit points
 * of what it is attached to. Updates compare the current hit points with the end of the easing,
 * set the bar's width, and settle whether the gauge is seen. Whoever calls `Create` must also
 * attach the viewer, since updates read `_viewable`.
 */
#include "game/play/hud/hp_viewer.h"

#include "engine/ui/canvas.h"
#include "game/core/config/in_game_resource_config.h"
#include "game/core/context/game_context.h"
#include "game/core/util/resource_helper.h"

namespace Kesto::Brackle {

void HpViewer::Describe(TypeBuilder<HpViewer>& type) {
  type.Base<InGameBehaviour>()
      .Implements<IStageBehaviour>()
      .Field("gaugeImage", &HpViewer::gaugeImage)
      .Field("displayDuration", &HpViewer::displayDuration)
      .Field("gaugeMoveDuration", &HpViewer::gaugeMoveDuration)
      .Field("gaugeEasingType", &HpViewer::gaugeEasingType);
}

Handle<HpViewer> HpViewer::Create(const GameContext& context, Vector3 worldPoint) {
  const auto viewer =
      ResourceHelper::Instantiate(context.GetConfig<InGameResourceConfig>()->HpViewer(), context.Canvas());
  viewer->Owner().SetSiblingIndex(0);
  viewer->PlaceOver(context, worldPoint);
  return viewer;
}

void HpViewer::PlaceOver(const GameContext& context, Vector3 worldPoint) {
  const auto canvas = context.Canvas();
  const Vector2 onScreen = context.Camera()->WorldToScreenPoint(worldPoint);
  // If the point cannot be mapped onto the canvas, the gauge stays where it is.
  if (const auto onCanvas = ScreenPointToLocalPoint(canvas->GetTransform(), onScreen, canvas->EventCamera())) {
    GetTransform().SetLocalPosition({*onCanvas, 0});
  }
}

Task<> HpViewer::OnAttach(GameContext& context, Handle<IHpViewable> viewable) {
  _viewable = std::move(viewable);
  // Taken before any update narrows the bar, as later widths are shares of this one.
  _fullSize = gaugeImage->GetRectTransform().SizeDelta();
  const float current = State()->Hp().Current;
  // Both ends are the same, so the bar starts at the current value without a move.
  _easing = {.From = current, .To = current, .Type = gaugeEasingType};
  return InGameBehaviour::OnAttach(context);
}

void HpViewer::OnUpdate(GameContext& context) {
  const float now = context.GetState<TimeState>()->Now();
  const auto state = State();
  const Hp hp = state->Hp();
  // With a move of 1 second, a hit from 100 to 60 starts it, and another to 40 half a second in
  // changes only the target: the bar still arrives at 1 second.
  if (hp.Current != _easing.To) {
    // Damage during a move bends that move, which keeps its origin and its end in time.
    if (_easing.IsFinished(now)) _easing = {_easing.To, hp.Current, gaugeMoveDuration, now, gaugeEasingType};
    _easing.To = hp.Current;
  }

  RectTransform& bar = gaugeImage->GetRectTransform();
  // With a full width of 200, 30 of 120 hit points give 50. A maximum of 0 gives an empty bar
  // instead of a division by zero.
  const float width = hp.Max > 0 ? _fullSize.x * _easing.Easing(now) / hp.Max : 0;
  // A size delta is the width less the distance between the anchors. A bar 200 wide with a delta
  // of -20 has 220 between them, so a width of 50 needs a delta of -170.
  const float betweenAnchors = bar.LocalRect().size.x - bar.SizeDelta().x;
  bar.SetSizeDelta({width - betweenAnchors, bar.SizeDelta().y});
  SetActive(displayDuration >= now - state->DamagedAt());
}

}  // namespace Kesto::Brackle
