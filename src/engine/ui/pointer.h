#pragma once

#include "engine/platform/host.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A component that takes the pointer. A press goes to the nearest object with one, at or above the graphic that was
/// hit; the drag and the release go to that same object, wherever the pointer is by then. Positions are the screen's.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;

  virtual void OnPointerPressed(Vector2 /*position*/) {}
  virtual void OnPointerDragged(Vector2 /*position*/) {}
  virtual void OnPointerReleased(Vector2 /*position*/) {}
  /// While pressed, the pointer has moved off the object or something else has come to cover it.
  virtual void OnPointerLeft() {}
};

namespace Pointer {

/// The object of the topmost raycast target at a screen point.
Handle<SceneObject> Raycast(Vector2 point);

/// For the runtime: each event, and then once a frame `Update`.
void Deliver(const PointerEvent& event);
void Update();

}  // namespace Pointer
}  // namespace Engine
