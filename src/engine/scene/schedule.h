#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Who gets which callback. Components are visited in the order they were activated.
class Schedule {
 public:
  static Schedule& Current();

  void RunFirstFrames();
  void RunPhysicsStep();
  void RunFrame();
  void RunRoutines();
  void RunLateFrame();

  static void NotifyFocus(bool hasFocus);
  static void NotifyPause(bool isPaused);
  static void NotifyQuitting();

 private:
  friend class Component;
  friend class SceneObject;
  using Pass = Component::Pass;

  struct RunningRoutine {
    Component* component;
    Routine routine;
    int id;
    int64_t startFrame;
  };

  void Add(Component& component);
  void Remove(Component& component);
  /// Takes the component out of a pass for good.
  void Drop(Component& component, Pass pass);
  void Unlist(Component& component, Pass pass);
  void Run(Pass pass, std::string_view callbackName, void (Component::*callback)());
  void Compact(Pass pass);

  RoutineHandle StartRoutine(Component& component, Routine routine);
  void StopRoutine(const Component& component, RoutineHandle routine);
  void StopRoutines(const Component& component);
  static void Step(RunningRoutine& running);

  // An entry that is taken out turns null, so that a pass under way keeps its place.
  std::array<std::vector<Component*>, Component::PassCount> _lists;
  std::vector<std::unique_ptr<RunningRoutine>> _routines;
  int _lastRoutineId = 0;
};

}  // namespace Engine
