#pragma once

#include <utility>

#include "engine/core/process_state.h"

namespace Wexlor {

/// The base of a `T` that the process has exactly one of, made at first use.
template <class T>
class PersistentSingleton {
 public:
  virtual ~PersistentSingleton() = default;

  static T& Instance() {
    Holder& holder = Engine::ProcessState<Holder>();
    // After it is stored, so that it can be asked for from there.
    if (!std::exchange(holder.isAnnounced, true)) static_cast<PersistentSingleton&>(holder.instance).OnCreateInstance();
    return holder.instance;
  }

  /// Makes the instance now, if it has not been made.
  static void Required() { Instance(); }

 protected:
  virtual void OnCreateInstance() {}

 private:
  struct Holder {
    T instance;
    bool isAnnounced = false;
  };
};

}  // namespace Wexlor
