/*
 * Turns pointer events into a pressed state and a tint. Changes to the state go through
 * `SetPressed`, which also refreshes the graphic.
 */
#include "engine/ui/button.h"

namespace Engine {

constexpr Color PressedTint{0.8f, 0.8f, 0.8f, 1};
constexpr Color DisabledTint{0.8f, 0.8f, 0.8f, 0.5f};

void Selectable::Describe(TypeBuilder<Selectable>& type) {
  type.Base<Component>().Field("interactable", &Selectable::_isInteractable);
}

void Selectable::SetInteractable(bool isInteractable) {
  _isInteractable = isInteractable;
  // Disabling drops a press under way, so its release is no click even if the button is enabled
  // again before it.
  SetPressed(_isPressed && isInteractable);
}

void Selectable::SetTransition(SelectableTransition transition) {
  _transition = transition;
  SetPressed(_isPressed);
}

void Selectable::SetPressed(bool isPressed) {
  _isPressed = isPressed;
  const Color tint = !_isInteractable ? DisabledTint : isPressed ? PressedTint : Color::White();
  if (const auto graphic = Owner().GetComponent<Graphic>()) {
    graphic->SetTint(_transition == SelectableTransition::None ? Color::White() : tint);
  }
}

void Button::OnPointerReleased(Vector2 position) {
  // Read first, because the base call clears it.
  const bool isClick = IsPressed();
  Selectable::OnPointerReleased(position);
  if (isClick) _onClick.Raise();
}

}  // namespace Engine
