/*
 * Turns drag positions into a pull and its sling level, and keeps the guards that block shooting.
 * Every drag step goes through `PullTo`, so the end point and the level change together.
 */
#include "game/core/store/shots/sling_stick_state.h"

#include "framework/events/qn_disposable.h"
#include "game/core/config/sling_level_config.h"

namespace Kesto::Brackle::inline Store {

void SlingStickState::BeginDrag(Vector2 position, const SlingLevelConfig& config) {
  _begin = position;
  PullTo(position, config);
}

void SlingStickState::Dragging(Vector2 position, const SlingLevelConfig& config) {
  if (!std::exchange(_isDragging, true)) _begin = position;
  PullTo(position, config);
}

void SlingStickState::EndDrag(Vector2 position, const SlingLevelConfig& config) {
  PullTo(position, config);
  // The level stays set after release, so `CanShoot` can still be asked; `CancelDrag` is what
  // resets it.
  _isDragging = false;
}

void SlingStickState::CancelDrag() {
  _begin = _end = Vector2(0);
  _slingLevel = Brackle::SlingLevel::Invalid;
  _isDragging = false;
}

void SlingStickState::Clear() {
  CancelDrag();
  _guards.clear();
}

DisposablePtr SlingStickState::GuardShot(const Wexlor::StringId& id) {
  _guards.insert(id);
  const auto self = std::static_pointer_cast<SlingStickState>(shared_from_this());
  // The callback holds a shared reference, which keeps this state alive until the guard is
  // released.
  return Quarn::Core::QnDisposable::Create([self, id] { self->_guards.erase(id); });
}

void SlingStickState::PullTo(Vector2 position, const SlingLevelConfig& config) {
  _end = position;
  _slingLevel = config.GetSlingLevel(DeltaY());
}

}  // namespace Kesto::Brackle::inline Store
