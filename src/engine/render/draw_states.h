#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

/// What a drawing state knows of a texture that it samples.
struct TextureKind {
  bool isWidthPowerOfTwo = true;
  bool isHeightPowerOfTwo = true;
  WrapMode wrap = WrapMode::Clamp;
  FilterMode filter = FilterMode::Bilinear;

  static void Describe(TypeBuilder<TextureKind>& type);
  static TextureKind Of(const Texture& texture);

  bool operator==(const TextureKind&) const = default;
};

/// All that a draw call sets but its values: the program, the render state, the kinds of the textures that it samples
/// in the order of the program's samplers, and the vertex layout. A driver may build machine code for a program anew
/// for each state that it is drawn in.
struct DrawState {
  /// None for the drawing's own program of quads, whose only keyword can be "MASK".
  Handle<Shader> shader;
  /// In alphabetical order.
  std::vector<std::string> keywords;
  BlendOperation colorOperation = BlendOperation::Add;
  BlendOperation alphaOperation = BlendOperation::Add;
  BlendFactor sourceColor = BlendFactor::One;
  BlendFactor targetColor = BlendFactor::OneMinusSrcAlpha;
  BlendFactor sourceAlpha = BlendFactor::One;
  BlendFactor targetAlpha = BlendFactor::OneMinusSrcAlpha;
  CullMode cull = CullMode::Off;
  /// Red, green, blue and alpha, from the highest of four bits.
  int colorMask = 15;
  bool writesDepth = false;
  bool testsDepth = false;
  /// The operation and masks count only where there is a comparison.
  Comparison stencilComparison = Comparison::Disabled;
  StencilOperation stencilOperation = StencilOperation::Keep;
  int stencilReadMask = 255;
  int stencilWriteMask = 255;
  std::vector<TextureKind> textures;
  /// Of a mesh, and how many of its texture coordinates are read; empty for quads.
  std::vector<VertexChannel> layout;
  int texCoordCount = 0;

  static void Describe(TypeBuilder<DrawState>& type);

  bool IsOfQuads() const { return layout.empty(); }
  /// The same for equal states.
  uint64_t Hash() const;

  bool operator==(const DrawState&) const = default;
};

/// The drawing states that the game draws in. While the first scene is up, a thread with a context of its own draws in
/// each listed state once, in the list's order, so that the driver has built it and keeps it in its cache where the
/// window's context finds it: the first draw in a state would otherwise wait for the build. A state that is drawn and
/// not listed is reported, with its entry, so that it can be added to the list. An empty list asks for neither.
class DrawStates final : public Asset {
 public:
  static void Describe(TypeBuilder<DrawStates>& type) { type.Base<Asset>().Field("states", &DrawStates::_states); }

  /// "Shaders/DrawStates", or none.
  static Handle<DrawStates> Find();

  const std::vector<DrawState>& States() const { return _states; }

 private:
  std::vector<DrawState> _states;
};

}  // namespace Engine
