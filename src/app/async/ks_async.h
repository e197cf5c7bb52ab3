#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/kesto.h"
#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "foundation/core/disposable_singleton.h"
#include "framework/events/qn_event_helper.h"

namespace Kesto::Core {

using AsyncWork = std::function<Task<>()>;

/// Starts work that nobody awaits. A cancellation ends it quietly. An `AssetError` ends the program through
/// `Application::Fail`. Any other failure is raised again: to the caller if the work has failed already, and otherwise
/// into the log.
class KsAsyncHandler final : public IDisposable {
 public:
  using Key = std::optional<std::string>;

  void StartAsync(const Task<>& task) const;
  void StartAsync(const AsyncWork& func) const { StartAsync(func()); }

  /// The touch guard is taken once the work has reached its first wait.
  void StartGuardAsync(const Task<>& task, Key key = {}) const { StartAsync(GuardAsync(task, std::move(key))); }
  void StartGuardAsync(const AsyncWork& func, Key key = {}) const { StartGuardAsync(func(), std::move(key)); }

  /// Holds the touch guard, by default under "GuardAsync", until the task ends.
  static Task<> GuardAsync(Task<> task, Key key);

  void Dispose() override {}
};

/// The process's runner of such work.
class KsAsyncManager final : public Wexlor::DisposableSingleton<KsAsyncManager> {
 public:
  const KsAsyncHandler& Handler() const { return Require(mAsyncHandler); }

  void StartAsync(const Task<>& task) const { Handler().StartAsync(task); }
  void StartAsync(const AsyncWork& func) const { Handler().StartAsync(func); }
  void StartGuardAsync(const Task<>& task) const { Handler().StartGuardAsync(task); }
  void StartGuardAsync(const AsyncWork& func) const { Handler().StartGuardAsync(func); }

 private:
  void OnCreateInstance() override { mAsyncHandler = std::make_unique<KsAsyncHandler>(); }
  void OnDispose() override { mAsyncHandler.reset(); }

  std::unique_ptr<KsAsyncHandler> mAsyncHandler;
};

/// The front of the runner that exists at the moment of each call. Without one, starting throws and calls nothing.
namespace KsAsync {

inline void Initialize() { KsAsyncManager::GetOrCreateInstance(); }

inline void StartAsync(const Task<>& task) { Require(KsAsyncManager::Instance()).StartAsync(task); }
inline void StartAsync(const AsyncWork& func) { Require(KsAsyncManager::Instance()).StartAsync(func); }
inline void StartGuardAsync(const Task<>& task) { Require(KsAsyncManager::Instance()).StartGuardAsync(task); }
inline void StartGuardAsync(const AsyncWork& func) { Require(KsAsyncManager::Instance()).StartGuardAsync(func); }

/// Holds the keyless touch guard until the task ends.
inline Task<> Guard(Task<> task) { return KsAsyncHandler::GuardAsync(std::move(task), ""); }

/// Starts the handler's work on every raise, also while earlier work still runs.
template <class... Args>
DisposablePtr QnSubscribeAsync(Event<Args...>& event, std::type_identity_t<std::function<Task<>(Args...)>> handler) {
  return Quarn::Core::QnEventHelper::QnSubscribe(
      event, [handler = std::move(handler)](Args... args) { StartAsync([&] { return handler(args...); }); });
}

template <class... Args>
DisposablePtr QnSubscribeGuardAsync(Event<Args...>& event,
                                    std::type_identity_t<std::function<Task<>(Args...)>> handler) {
  return Quarn::Core::QnEventHelper::QnSubscribe(
      event, [handler = std::move(handler)](Args... args) { StartGuardAsync([&] { return handler(args...); }); });
}

}  // namespace KsAsync
}  // namespace Kesto::Core
