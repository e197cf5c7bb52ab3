#pragma once

#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/play/behaviours/in_game_behaviour.h"

namespace Kesto::Brackle {

/// The area of the screen where the player pulls and lets go. It turns the pointer into three signals, which count only
/// during an aiming turn. Positions are the screen's.
class SlingStick final : public InGameBehaviour, public IStageBehaviour, public IPointerHandler {
 public:
  using TransformType = RectTransform;

  static void Describe(TypeBuilder<SlingStick>& type);

  Event<Vector2>& OnTouchDown() { return _onTouchDown; }
  /// Also raised right after `OnTouchDown`.
  Event<Vector2>& OnDragging() { return _onDragging; }
  Event<Vector2>& OnTouchUp() { return _onTouchUp; }

  /// One aiming turn: it follows the pulls until one fires a shot, and then rests while the magazine moves up.
  /// Cancelled before the shot, it drops the pull and succeeds.
  Task<> WaitShot(GameContext& context, CancellationToken token);

  /// Zero if the point cannot be converted.
  Vector2 ScreenPointToLocalPointInRectangle(Vector2 position) const;

  Task<> OnAttach(GameContext& context) override;
  void OnPointerPressed(Vector2 position) override { BeginTouch(position); }
  void OnPointerDragged(Vector2 position) override { Dragging(position); }
  void OnPointerReleased(Vector2 position) override { EndTouch(position); }

 private:
  Task<> FollowPulls(GameContext& context, CancellationToken token);
  bool TakesInput() const;
  void BeginTouch(Vector2 position);
  void Dragging(Vector2 position);
  void EndTouch(Vector2 position);

  Handle<RectTransform> stickRoot;
  Handle<RectTransform> stickHead;
  Handle<Text> slingIndicator;
  Handle<Text> levelIndicator;
  Handle<Camera> _camera;
  Handle<RectTransform> _baseRect;
  bool _touching = false;
  Event<Vector2> _onTouchDown;
  Event<Vector2> _onDragging;
  Event<Vector2> _onTouchUp;
};

}  // namespace Kesto::Brackle
