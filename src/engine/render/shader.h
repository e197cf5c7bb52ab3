#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

class PropertyBlock;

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
///
/// A line `SWITCH(<name>);` declares a switch: an int property that turns a part of the shader on where it is not 0.
/// The drawing builds a program for each set of switches that it draws with, in which each switch is a constant, 1 or
/// 0, so that the compiler drops the parts that are off. As uniforms they would still cost: a software driver runs both
/// sides of a branch for every pixel.
class Shader final : public Asset {
 public:
  /// Which switches are on, a bit for each in the order in which the source declares them.
  using SwitchSet = uint32_t;

  static void Describe(TypeBuilder<Shader>& type) { type.Base<Asset>().Annotate(FileExtension{".glsl"}); }

  /// The shader at "Shaders/<name>", or none.
  static Handle<Shader> Find(std::string_view name);

  const std::string& Source() const { return _source; }
  /// Those that the names name, or none if a name is not one of its switches.
  std::optional<SwitchSet> SwitchesNamed(std::span<const std::string> names) const;
  /// Those whose value, as an int, is not 0: the overrides' value where they have one, else the properties'.
  SwitchSet SwitchesOn(const PropertyBlock& properties, const PropertyBlock* overrides = nullptr) const;
  /// The names of the switches that are on.
  std::vector<std::string> NamesOf(SwitchSet on) const;
  /// What the program is compiled with: the keywords, and each switch as the constant that it is in `on`.
  std::vector<std::string> Defines(std::span<const std::string> keywords, SwitchSet on) const;

 private:
  static const Shader& IncludedBy(std::string_view line);
  void AddSwitch(std::string_view name);

  void Load(std::string_view contents) override;

  std::string _source;
  std::vector<std::string> _switches;
  std::vector<PropertyId> _switchIds;
};

/// The programs that the game draws with, each a shader, the keywords of a material that uses it and the switches that
/// are on. The drawing compiles those of "Shaders/Variants" and its own while the first scene is up, a program a frame
/// from the second frame on, and then lets the compiler go; a listed program waits as the driver's binary until it is
/// first drawn. A program that is not listed is compiled when it is first drawn, and reported, so that it can be added
/// to the list.
class ShaderVariants final : public Asset {
 public:
  struct Variant {
    Handle<Shader> shader;
    std::vector<std::string> keywords;
    /// Those of the shader's switches that are on.
    std::vector<std::string> switches;

    static void Describe(TypeBuilder<Variant>& type) {
      type.Field("shader", &Variant::shader)
          .Field("keywords", &Variant::keywords)
          .Field("switches", &Variant::switches);
    }
  };

  static void Describe(TypeBuilder<ShaderVariants>& type) {
    type.Base<Asset>().Field("variants", &ShaderVariants::_variants);
  }

  /// "Shaders/Variants", or none.
  static Handle<ShaderVariants> Find();

  const std::vector<Variant>& Variants() const { return _variants; }
  /// In any order of the keywords.
  bool Contains(const Shader& shader, std::span<const std::string> keywords, Shader::SwitchSet on) const;

 private:
  std::vector<Variant> _variants;
};

}  // namespace Engine
