#pragma once

#include <atomic>
#include <mutex>

namespace Engine {

namespace Detail {
std::recursive_mutex& ProcessStateMutex();
void OnProcessStateReset(void (*destroy)());

template <class T>
inline std::atomic<T*> processState = nullptr;

template <class T>
T& CreateProcessState() {
  const std::scoped_lock lock(ProcessStateMutex());
  if (!processState<T>.load()) {
    processState<T> = new T();
    OnProcessStateReset([] { delete processState<T>.exchange(nullptr); });
  }
  return *processState<T>.load();
}
}  // namespace Detail

/// The process's one `T`, made at first use. All mutable state that would otherwise be a static variable lives here,
/// in a type of its own, so that one process can start the program many times.
template <class T>
T& ProcessState() {
  T* state = Detail::processState<T>.load(std::memory_order_acquire);
  return state ? *state : Detail::CreateProcessState<T>();
}

/// Destroys every `ProcessState`, the youngest first.
void ResetProcessState();

}  // namespace Engine
