#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

/// How many background loads are carried out in a frame: 1, 2, 4 or all.
enum class LoadingPriority { Low, BelowNormal, Normal, High };

/// Owns the assets, each until it is destroyed or the program closes. "engine/assets/assets.h" is its typed face.
class AssetLibrary {
 public:
  static AssetLibrary& Current();

  /// Null if there is no such file.
  Asset* Load(std::string_view path, const Type& type);

  void Adopt(std::shared_ptr<Asset> asset) { _unnamed.push_back(std::move(asset)); }
  void Remove(const Asset& asset);
  void DestroyAll();

  LoadingPriority Priority() const { return _priority; }
  void SetPriority(LoadingPriority priority) { _priority = priority; }

  /// Whether this frame has room for another background load, which is then counted.
  bool TakeLoadingTurn();

 private:
  static std::optional<std::filesystem::path> Locate(const std::string& file);
  Asset& Read(std::string_view path, const std::string& file, const std::string& contents, const Type& type);
  /// Drops a broken asset with all that were read on its behalf, which may refer back to it.
  void DropSince(int instanceId);

  std::map<std::string, std::shared_ptr<Asset>, std::less<>> _byFile;
  std::vector<std::shared_ptr<Asset>> _unnamed;
  LoadingPriority _priority = LoadingPriority::BelowNormal;
  int64_t _turnFrame = 0;
  int _turnsTaken = 0;
};

}  // namespace Engine
