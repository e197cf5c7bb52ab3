#include "engine/core/process_state.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()>& Destructors() {
  static std::vector<void (*)()> destructors;
  return destructors;
}

}  // namespace

std::recursive_mutex& Detail::ProcessStateMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

void Detail::OnProcessStateReset(void (*destroy)()) { Destructors().push_back(destroy); }

void ResetProcessState() {
  const std::scoped_lock lock(Detail::ProcessStateMutex());
  // A destructor may bring another state back, which is then destroyed in its turn.
  while (!Destructors().empty()) {
    const auto destroy = Destructors().back();
    Destructors().pop_back();
    destroy();
  }
}

}  // namespace Engine
