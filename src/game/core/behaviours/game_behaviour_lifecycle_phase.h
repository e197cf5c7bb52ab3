#pragma once

#include <cstdint>

namespace Kesto::Brackle {

/// In the order in which a behaviour goes through them.
enum class GameBehaviourLifecyclePhase : int32_t {
  Standby = 0,
  Attaching = 1,
  Attached = 2,
  Activating = 3,
  Activated = 4,
  Deactivating = 5,
  Deactivated = 6,
};

inline namespace GameBehaviourLifecyclePhaseExtension {

constexpr bool InFrameCycle(GameBehaviourLifecyclePhase phase) {
  return phase == GameBehaviourLifecyclePhase::Activated;
}
constexpr bool CanActivate(GameBehaviourLifecyclePhase phase) { return phase == GameBehaviourLifecyclePhase::Attached; }

/// Also true of the phases after `Activated`.
constexpr bool IsActivated(GameBehaviourLifecyclePhase phase) {
  return phase >= GameBehaviourLifecyclePhase::Activated;
}

/// Also true of a behaviour that was never attached.
constexpr bool IsDeactivated(GameBehaviourLifecyclePhase phase) {
  return phase == GameBehaviourLifecyclePhase::Standby || phase == GameBehaviourLifecyclePhase::Deactivated;
}

}  // namespace GameBehaviourLifecyclePhaseExtension
}  // namespace Kesto::Brackle
