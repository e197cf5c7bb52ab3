#include "engine/scene/schedule.h"

#include "engine/core/clock.h"
#include "engine/core/process_state.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

template <class Notify>
void NotifyActiveComponents(std::string_view callbackName, Notify notify) {
  for (const Handle<Component>& component : Scenes::FindComponents<Component>()) {
    if (component && component->IsActiveAndEnabled()) component->Deliver(callbackName, [&] { notify(*component); });
  }
}

}  // namespace

Schedule& Schedule::Current() { return ProcessState<Schedule>(); }

void Schedule::RunFirstFrames() {
  auto& list = _lists[Component::FirstFrame];
  // Components that these callbacks activate are appended, and have their turn in this same pass.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i];
    if (!component) continue;
    Drop(*component, Component::FirstFrame);
    Add(*component);
    component->Deliver("OnFirstFrame", [component] { component->OnFirstFrame(); });
  }
  list.clear();
}

void Schedule::RunPhysicsStep() { Run(Component::PhysicsStep, "OnPhysicsStep", &Component::OnPhysicsStep); }
void Schedule::RunFrame() { Run(Component::Frame, "OnFrame", &Component::OnFrame); }
void Schedule::RunLateFrame() { Run(Component::LateFrame, "OnLateFrame", &Component::OnLateFrame); }

void Schedule::NotifyFocus(bool hasFocus) {
  NotifyActiveComponents("OnFocusChanged", [=](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Schedule::NotifyPause(bool isPaused) {
  NotifyActiveComponents("OnPauseChanged", [=](Component& component) { component.OnPauseChanged(isPaused); });
}

void Schedule::NotifyQuitting() {
  NotifyActiveComponents("OnQuitting", [](Component& component) { component.OnQuitting(); });
}

void Schedule::Add(Component& component) {
  for (int pass = 0; pass < Component::PassCount; ++pass) {
    if (component._slots[pass] != Component::NotListed) continue;
    component._slots[pass] = static_cast<int>(_lists[pass].size());
    _lists[pass].push_back(&component);
    if (pass == Component::FirstFrame) return;
  }
}

void Schedule::Remove(Component& component) {
  for (int pass = 0; pass < Component::PassCount; ++pass) Unlist(component, static_cast<Pass>(pass));
}

void Schedule::Drop(Component& component, Pass pass) {
  Unlist(component, pass);
  component._slots[pass] = Component::NotWanted;
}

void Schedule::Unlist(Component& component, Pass pass) {
  int& slot = component._slots[pass];
  if (slot >= 0) _lists[pass][std::exchange(slot, Component::NotListed)] = nullptr;
}

void Schedule::Run(Pass pass, std::string_view callbackName, void (Component::*callback)()) {
  const auto& list = _lists[pass];
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (Component* component = list[i]) component->Deliver(callbackName, [=] { (component->*callback)(); });
  }
  Compact(pass);
}

void Schedule::Compact(Pass pass) {
  auto& list = _lists[pass];
  if (std::erase(list, nullptr) == 0) return;
  for (int slot = 0; Component * component : list) component->_slots[pass] = slot++;
}

RoutineHandle Schedule::StartRoutine(Component& component, Routine routine) {
  const int id = ++_lastRoutineId;
  Step(*_routines.emplace_back(
      std::make_unique<RunningRoutine>(RunningRoutine{&component, std::move(routine), id, Clock::FrameCount()})));
  return {id};
}

void Schedule::StopRoutine(const Component& component, RoutineHandle routine) {
  for (const auto& running : _routines) {
    if (running && running->id == routine.id && running->component == &component) running->component = nullptr;
  }
}

void Schedule::StopRoutines(const Component& component) {
  for (const auto& running : _routines) {
    if (running && running->component == &component) running->component = nullptr;
  }
}

void Schedule::RunRoutines() {
  for (size_t i = 0; i < _routines.size(); ++i) {
    if (_routines[i]->component && _routines[i]->startFrame != Clock::FrameCount()) Step(*_routines[i]);
    // A routine may stop itself, so it is only freed here, where it cannot be running.
    if (!_routines[i]->component) std::exchange(_routines[i], nullptr);
  }
  std::erase(_routines, nullptr);
}

void Schedule::Step(RunningRoutine& running) {
  bool goesOn = false;
  running.component->Deliver("a routine", [&] { goesOn = running.routine.Step(); });
  if (!goesOn) running.component = nullptr;
}

}  // namespace Engine
