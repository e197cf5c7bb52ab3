/*
 * Sends pointer events to handlers through a single press kept for the process. A press picks its
 * target by raycast, and later moves and the release go to that target without a new choice.
 * `Update` repeats the raycast at the last position to notice when the target is no longer on top.
 */
#include "engine/ui/pointer.h"

#include "engine/scene/active_list.h"
#include "engine/ui/canvas.h"

namespace Engine::Pointer {
namespace {

struct Press {
  Handle<SceneObject> target;
  Vector2 position;
  bool isOver = false;
};

template <class Call>
void Notify(const Handle<SceneObject>& target, std::string_view callbackName, Call call) {
  // The handle and the component count are read anew each round, since a handler may change or
  // destroy its own object.
  for (size_t i = 0; target && i < target->Components().size(); ++i) {
    Component& component = *target->Components()[i];
    auto* handler = dynamic_cast<IPointerHandler*>(&component);
    if (handler && component.IsActiveAndEnabled()) component.Deliver(callbackName, [&] { call(*handler); });
  }
}

Handle<SceneObject> HandlerAt(Vector2 point) {
  Handle<SceneObject> object = Raycast(point);
  while (object && !FindActive<IPointerHandler>(*object)) object = object->Parent();
  return object;
}

void MoveTo(Press& press, Vector2 position) {
  if (std::exchange(press.position, position) == position) return;
  // Checked before the drag, so a handler hears that the pointer left before it hears the new
  // position.
  Update();
  Notify(press.target, "OnPointerDragged", [=](IPointerHandler& handler) { handler.OnPointerDragged(position); });
}

void Release(Press& press) {
  Update();
  // The target is cleared before the handlers run, so a nested `Update` finds no press.
  Notify(std::exchange(press.target, nullptr), "OnPointerReleased",
         [&](IPointerHandler& handler) { handler.OnPointerReleased(press.position); });
}

}  // namespace

Handle<SceneObject> Raycast(Vector2 point) {
  Graphic* topmost = nullptr;
  std::tuple<bool, float, int, int> topmostOrder;
  ActiveList<Canvas>::ForEach([&](Canvas& canvas) {
    if (!canvas.IsSortedAlone() || !FindActive<GraphicRaycaster>(canvas.Owner())) return;
    const auto camera = canvas.EventCamera();
    // Overlays beat every camera, then depth, sorting order and instance id decide: (true, 0, -5,
    // 1) ranks above (false, 10, 100, 2).
    const std::tuple order(!camera, camera ? camera->depth : 0, canvas.SortingOrder(), canvas.InstanceId());
    if (topmost && order < topmostOrder) return;
    if (Graphic* hit = canvas.Raycast(point)) {
      topmost = hit;
      topmostOrder = order;
    }
  });
  return topmost ? &topmost->Owner() : nullptr;
}

void Deliver(const PointerEvent& event) {
  Press& press = ProcessState<Press>();
  // A release at a new position thus delivers a drag first, and a new press releases any target
  // still held.
  if (event.phase != PointerPhase::Pressed) MoveTo(press, event.position);
  if (event.phase != PointerPhase::Moved) Release(press);
  if (event.phase != PointerPhase::Pressed) return;
  press = {HandlerAt(event.position), event.position, true};
  Notify(press.target, "OnPointerPressed", [&](IPointerHandler& handler) { handler.OnPointerPressed(event.position); });
}

void Update() {
  Press& press = ProcessState<Press>();
  if (!press.target) return;
  const bool isOver = HandlerAt(press.position) == press.target;
  // Only the change from over to not over notifies; coming back is silent but lets the next exit
  // notify again.
  if (std::exchange(press.isOver, isOver) && !isOver) {
    Notify(press.target, "OnPointerLeft", [](IPointerHandler& handler) { handler.OnPointerLeft(); });
  }
}

}  // namespace Engine::Pointer
