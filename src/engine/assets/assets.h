#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_library.h"
#include "engine/tasks/waits.h"

/// Assets by resource path: a file's path inside the asset folder, without its extension, as in "Configs/ItemConfig".
namespace Engine::Assets {

/// Empty if there is no such file; an `AssetError` if the file is broken or the path leads out of the asset folder.
/// A path gives the same asset every time.
template <std::derived_from<Asset> T>
Handle<T> Load(std::string_view path) {
  return static_cast<T*>(AssetLibrary::Current().Load(path, TypeOf<T>()));
}

/// The same at a later poll: the next, or as soon as the loading priority leaves room.
template <std::derived_from<Asset> T>
Task<Handle<T>> LoadAsync(std::string path) {
  co_await WaitUntil([] { return AssetLibrary::Current().TakeLoadingTurn(); });
  co_return Load<T>(path);
}

/// A new asset that lives until it is destroyed. One with a clear owner can simply be held by `std::make_shared`.
template <std::derived_from<Asset> T, class... Args>
T& Create(Args&&... args) {
  TypeOf<T>();
  const auto asset = std::make_shared<T>(std::forward<Args>(args)...);
  AssetLibrary::Current().Adopt(asset);
  return *asset;
}

inline LoadingPriority BackgroundLoadingPriority() { return AssetLibrary::Current().Priority(); }
inline void SetBackgroundLoadingPriority(LoadingPriority priority) { AssetLibrary::Current().SetPriority(priority); }

}  // namespace Engine::Assets
