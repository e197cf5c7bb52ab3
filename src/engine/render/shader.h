#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Engine {

/// The name of a shader's uniform or render state, as a number that is quick to compare.
class PropertyId {
 public:
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

  bool operator==(const PropertyId&) const = default;

 private:
  int _number;
};

/// GLSL ES 3.00 for both stages in one ".glsl" file, compiled with VERTEX or FRAGMENT and each of a material's keywords
/// defined. It is given the matrices `_ObjectToWorld`, `_WorldToView` and `_ViewToClip`, the time `_Time`, and the
/// properties of the material; its inputs' locations are the numbers of `VertexAttribute`. A line
/// `#include "<name>"` stands for the source of the shader of that name.
class Shader final : public Asset {
 public:
  static void Describe(TypeBuilder<Shader>& type) { type.Base<Asset>().Annotate(FileExtension{".glsl"}); }

  /// The shader at "Shaders/<name>", or none.
  static Handle<Shader> Find(std::string_view name);

  const std::string& Source() const { return _source; }

 private:
  static std::string_view IncludedBy(std::string_view line);

  void Load(std::string_view contents) override;

  std::string _source;
};

}  // namespace Engine
