#pragma once

#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/kesto.h"
#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/tasks/when.h"

namespace Kesto::Core {

/// Loads several assets at once. Each load starts when it is added; one that finds nothing logs a warning and does not
/// call back.
class KsParallelResourceLoader {
 public:
  template <class T>
  using Callback = std::function<void(Handle<T>)>;
  template <class T>
  using IdCallback = std::function<void(uint32_t, Handle<T>)>;

  template <class T>
  void AddRequest(std::string path, Callback<T> callback) {
    mTasks.push_back(LoadAsync<T>(std::move(path), std::move(callback)));
  }

  template <class T>
  void AddRequest(uint32_t id, std::string path, IdCallback<T> callback) {
    mTasks.push_back(LoadAsync<T>(id, std::move(path), std::move(callback)));
  }

  /// Waits for every load that was added, with the loading priority high meanwhile.
  Task<> AsyncLoad() const {
    const ScopeExit restore(
        [priority = Assets::BackgroundLoadingPriority()] { Assets::SetBackgroundLoadingPriority(priority); });
    Assets::SetBackgroundLoadingPriority(LoadingPriority::High);
    co_await WhenAll(mTasks);
  }

  /// The loads themselves run on.
  void Clear() { mTasks.clear(); }

  template <class T>
  static Task<> LoadAsync(std::string path, Callback<T> callback) {
    return Load<T>(path, path, std::move(callback));
  }

  template <class T>
  static Task<> LoadAsync(uint32_t id, std::string path, IdCallback<T> callback) {
    return Load<T>(path, fmt::format("ID = {} Path = {}", id, path), std::bind_front(std::move(callback), id));
  }

 private:
  template <class T>
  static Task<> Load(std::string path, std::string label, Callback<T> callback) {
    const Handle<T> asset = co_await Assets::LoadAsync<T>(path);
    asset ? callback(asset) : Console::Warning("ロードに失敗 : " + label);
  }

  std::vector<Task<>> mTasks;
};

}  // namespace Kesto::Core
