#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace Engine {

enum class SelectableTransition { None, ColorTint };

/// Something that can be pressed while it is interactable, and by default tints the graphic on its object to show it.
class Selectable : public Component, public IPointerHandler {
 public:
  static void Describe(TypeBuilder<Selectable>& type);

  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable);
  void SetTransition(SelectableTransition transition);

  void OnPointerPressed(Vector2) override { SetPressed(_isInteractable); }
  void OnPointerReleased(Vector2) override { SetPressed(false); }
  void OnPointerLeft() override { SetPressed(false); }

 protected:
  bool IsPressed() const { return _isPressed; }

 private:
  void OnActivated() override { SetPressed(false); }
  void SetPressed(bool isPressed);

  bool _isInteractable = true;
  bool _isPressed = false;
  SelectableTransition _transition = SelectableTransition::ColorTint;
};

class Button final : public Selectable {
 public:
  static void Describe(TypeBuilder<Button>& type) { type.Base<Selectable>(); }

  /// Raised by a release that ends a press which never left the button.
  Event<>& OnClick() { return _onClick; }

  void OnPointerReleased(Vector2 position) override;

 private:
  Event<> _onClick;
};

}  // namespace Engine
