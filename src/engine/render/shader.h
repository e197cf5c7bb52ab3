#pragma once

#include <span>
#include <string>
#include <vector>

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

/// The programs that the game draws with, each a shader and the keywords of a material that uses it. The drawing
/// compiles those of "Shaders/Variants" and its own while the first scene is up, a program a frame from the second
/// frame on, and then lets the compiler go; a listed program waits as the driver's binary until it is first drawn. A
/// program that is not listed is compiled when it is first drawn, and reported, so that it can be added to the list.
class ShaderVariants final : public Asset {
 public:
  struct Variant {
    Handle<Shader> shader;
    std::vector<std::string> keywords;

    static void Describe(TypeBuilder<Variant>& type) {
      type.Field("shader", &Variant::shader).Field("keywords", &Variant::keywords);
    }
  };

  static void Describe(TypeBuilder<ShaderVariants>& type) {
    type.Base<Asset>().Field("variants", &ShaderVariants::_variants);
  }

  /// "Shaders/Variants", or none.
  static Handle<ShaderVariants> Find();

  const std::vector<Variant>& Variants() const { return _variants; }
  /// In any order of the keywords.
  bool Contains(const Shader& shader, std::span<const std::string> keywords) const;

 private:
  std::vector<Variant> _variants;
};

}  // namespace Engine
