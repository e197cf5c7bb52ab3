/*
 * Moves a component through its states: created, activated, deactivated, destroyed. `SceneObject`
 * calls the `Notify` methods and `RefreshActivation` when something changes, and these compare
 * flags to decide which callback is due, so repeated calls do nothing. Callbacks go through
 * `Deliver`, which keeps an error in one from stopping the rest.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/core/console.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schedule.h"

namespace Engine {

void Component::Describe(TypeBuilder<Component>& type) {
  // Loading writes `_isEnabled` directly, past `SetEnabled`, so the activation is brought up to
  // date afterwards.
  type.Base<Object>().Field("enabled", &Component::_isEnabled).AfterLoad(&Component::RefreshActivation);
}

Transform& Component::GetTransform() const { return Owner().GetTransform(); }

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  RefreshActivation();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Only the object has to be active: a disabled component may start routines.
  if (_isBeingDestroyed || !Owner().IsActiveInHierarchy()) {
    throw InvalidOperationError(
        fmt::format("A routine cannot start on {}, which is inactive or being destroyed.", Owner().Path()));
  }
  return Schedule::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) { Schedule::Current().StopRoutine(*this, routine); }

// A component without an override lands here on its first visit and is dropped from that pass.
void Component::OnPhysicsStep() { Schedule::Current().Drop(*this, PhysicsStep); }
void Component::OnFrame() { Schedule::Current().Drop(*this, Frame); }
void Component::OnLateFrame() { Schedule::Current().Drop(*this, LateFrame); }

void Component::NotifyCreated() {
  if (_isCreated || _isBeingDestroyed || !_owner || !_owner->IsActiveInHierarchy()) return;
  _isCreated = true;
  Deliver("OnCreated", [this] {
    OnCreating();
    OnCreated();
  });
}

void Component::RefreshActivation() {
  const bool isActivated = _isEnabled && _isCreated && !_isBeingDestroyed && _owner && _owner->IsActiveInHierarchy();
  if (isActivated == _isActivated) return;
  // Set before the callback, so that a callback which calls `SetEnabled` compares against the new
  // state. `SetEnabled(false)` within `OnActivated` delivers `OnDeactivated` at once, nested
  // inside it.
  _isActivated = isActivated;
  _owner->MarkStructureChanged();
  if (isActivated) {
    Schedule::Current().Add(*this);
    Deliver("OnActivated", [this] { OnActivated(); });
  } else {
    Schedule::Current().Remove(*this);
    Deliver("OnDeactivated", [this] { OnDeactivated(); });
  }
}

void Component::NotifyDestroyed() {
  if (std::exchange(_isBeingDestroyed, true)) return;
  RefreshActivation();
  // Needed besides the deactivation: a disabled component has nothing to deactivate, yet may have
  // routines running.
  Schedule::Current().StopRoutines(*this);
  if (_isCreated) Deliver("OnDestroyed", [this] { OnDestroyed(); });
  CancelDestroyToken();
}

void Component::Kill() {
  _owner = nullptr;
  Object::DestroyNow();
}

void Component::DestroyNow() {
  if (_owner && &GetTransform() == this) {
    return Console::Error(fmt::format("The transform of {} cannot be destroyed without its object.", Owner().Path()));
  }
  // The callbacks need the owner, so they come first. Removal then gives up the object's share of
  // this component; `DestroyPendingObjects` holds another, which keeps `this` valid for `Kill`.
  NotifyDestroyed();
  if (_owner) _owner->RemoveComponent(*this);
  Kill();
}

void Component::ReportCallbackError(std::string_view callbackName) const {
  Application::Report(std::current_exception(), fmt::format("{}::{} of {}", GetType().Name(), callbackName,
                                                            _owner ? _owner->Path() : "a destroyed object"));
}

}  // namespace Engine
