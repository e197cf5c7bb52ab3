/*
 * Finds, reads and owns the assets, keyed by file name with extension, so that one path with two
 * extensions means two assets. `Load` checks the path, answers from `_byFile` if it can, and
 * otherwise locates and reads the file. Filling an asset may call `Load` again for those it refers
 * to, so loads nest. Assets without a file are held in `_unnamed`.
 */
#include "engine/assets/asset_library.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/template.h"
#include "engine/core/clock.h"
#include "engine/core/process_state.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace Engine {
namespace {

constexpr std::string_view JsonExtension = ".json";

std::string_view ExtensionOf(const Type& type) {
  if (const auto* extension = type.GetAnnotations().Find<FileExtension>()) return extension->value;
  return type.Base() ? ExtensionOf(*type.Base()) : JsonExtension;
}

void CheckResourcePath(std::string_view path) {
  // The added slashes let one pattern match at the ends as well: "../a" becomes "/../a/", and an
  // empty path becomes "//".
  const std::string steps = fmt::format("/{}/", path);
  for (const std::string_view forbidden :
       std::initializer_list<std::string_view>{"//", "/./", "/../", "\\", {"\0", 1}}) {
    if (steps.find(forbidden) != std::string::npos) {
      throw AssetError(fmt::format("\"{}\" is not a path inside the asset folder", path));
    }
  }
}

/// The class of the asset in a file, of which the caller only knows a base.
const Type& TypeOfContents(const Type& wanted, const std::string& contents) {
  if (ExtensionOf(wanted) != JsonExtension || wanted == TypeOf<Template>()) return wanted;
  const Type& type = ReadTypeName(wanted, JsonReader(Json::Parse(contents)));
  // A file that names no class more exact than `Asset` is taken to be a template.
  return type == TypeOf<Asset>() ? TypeOf<Template>() : type;
}

}  // namespace

AssetLibrary& AssetLibrary::Current() { return ProcessState<AssetLibrary>(); }

Asset* AssetLibrary::Load(std::string_view path, const Type& type) {
  CheckResourcePath(path);
  const std::string file = fmt::format("{}{}", path, ExtensionOf(type));
  if (const auto known = _byFile.find(file); known != _byFile.end()) {
    const Type& actual = known->second->GetType();
    if (type.IsAssignableFrom(actual)) return known->second.get();
    throw AssetError(fmt::format("{}: expected a {}, not a {}", file, type.Name(), actual.Name()));
  }
  const auto location = Locate(file);
  if (!location) return nullptr;
  try {
    return &Read(path, file, Files::Read(*location), type);
  } catch (const std::exception& error) {
    // An asset is registered before it is filled, so a failed one is still listed here. Instance
    // ids must grow with each construction for this to work: if asset 10 fails while it is being
    // filled, 11 and 12, made on its behalf, go with it. If it failed before it was registered,
    // there is nothing to drop.
    if (const auto broken = _byFile.find(file); broken != _byFile.end()) DropSince(broken->second->InstanceId());
    throw AssetError(fmt::format("{}: {}", file, error.what()));
  }
}

Asset& AssetLibrary::Read(std::string_view path, const std::string& file, const std::string& contents,
                          const Type& type) {
  const auto asset = ConstructAs<Asset>(TypeOfContents(type, contents));
  asset->_resourcePath = path;
  // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes the
  // name.
  asset->_name = path.substr(path.rfind('/') + 1);
  // It is known before it is filled, so that assets may refer to each other in a circle.
  _byFile[file] = asset;
  asset->Load(contents);
  return *asset;
}

void AssetLibrary::DropSince(int instanceId) {
  std::erase_if(_byFile, [=](const auto& entry) { return entry.second->InstanceId() >= instanceId; });
  std::erase_if(_unnamed, [=](const auto& asset) { return asset->InstanceId() >= instanceId; });
}

std::optional<std::filesystem::path> AssetLibrary::Locate(const std::string& file) {
  for (const std::filesystem::path& folder : Application::GetHost().AssetFolders()) {
    std::error_code error;
    const auto location = std::filesystem::canonical(folder / file, error);
    // A file missing from this folder may be in a later one; the first folder that has it wins.
    if (error || !std::filesystem::is_regular_file(location, error)) continue;
    const auto root = std::filesystem::canonical(folder, error);
    // Both paths have their links resolved and are compared step by step, so "/data/assets2/a"
    // does not count as inside "/data/assets".
    if (error || std::ranges::mismatch(root, location).in1 != root.end()) {
      throw AssetError(fmt::format("{}: a link leads out of the asset folder", file));
    }
    return location;
  }
  return std::nullopt;
}

void AssetLibrary::Remove(const Asset& asset) {
  std::erase_if(_unnamed, [&](const auto& owned) { return owned.get() == &asset; });
  std::erase_if(_byFile, [&](const auto& entry) { return entry.second.get() == &asset; });
}

void AssetLibrary::DestroyAll() {
  // The loops run over containers taken out of the members, so a `Remove` in the meantime cannot
  // disturb them.
  for (const auto& asset : std::exchange(_unnamed, {})) Destroy(*asset);
  for (const auto& [file, asset] : std::exchange(_byFile, {})) Destroy(*asset);
  DestroyPendingObjects();
}

bool AssetLibrary::TakeLoadingTurn() {
  // The first call in a new frame resets the count. `Low` then allows 1 << 0 = 1 load and `Normal`
  // 1 << 2 = 4, while `High` skips the counting.
  if (std::exchange(_turnFrame, Clock::FrameCount()) != Clock::FrameCount()) _turnsTaken = 0;
  return _priority == LoadingPriority::High || _turnsTaken++ < 1 << static_cast<int>(_priority);
}

}  // namespace Engine
