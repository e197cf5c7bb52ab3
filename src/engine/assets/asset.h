#pragma once

#include <string>
#include <string_view>

#include "engine/scene/handle.h"

namespace Engine {

/// Annotates a kind of asset whose files are not JSON: `type.Annotate(FileExtension{".svg"})`.
struct FileExtension {
  std::string value;
};

/// Shared content, loaded by resource path or made at run time. Its file is a JSON object of its stored fields, with
/// "$type" where the class is not the one asked for, unless the class overrides `Load`.
class Asset : public Object {
 public:
  static void Describe(TypeBuilder<Asset>& type) { type.Base<Object>(); }

  /// At first the last step of its resource path.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// Empty unless it came from a file of its own.
  const std::string& ResourcePath() const { return _resourcePath; }

 protected:
  /// Fills the asset from its file's bytes. An `Error` from here is reported with the file's name.
  virtual void Load(std::string_view contents);
  void DestroyNow() override;

 private:
  friend class AssetLibrary;

  std::string _name;
  std::string _resourcePath;
};

}  // namespace Engine
