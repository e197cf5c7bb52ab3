#pragma once

#include <string>
#include <vector>

#include "engine/render/property_block.h"

namespace Engine {

enum class BlendOperation { Add, Subtract, ReverseSubtract, Min, Max };
enum class BlendFactor {
  Zero,
  One,
  DstColor,
  SrcColor,
  OneMinusDstColor,
  SrcAlpha,
  OneMinusSrcColor,
  DstAlpha,
  OneMinusDstAlpha,
  SrcAlphaSaturate,
  OneMinusSrcAlpha
};
/// The front of a triangle is the side from which its corners run clockwise.
enum class CullMode { Off, Front, Back };
enum class Comparison { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOperation { Keep, Zero, Replace };

void Describe(TypeBuilder<CullMode>& type);

/// A shader with its values. Render state is set through integer properties that hold the enumerations above:
/// "_BlendOpColor", "_BlendOpAlpha", "_BlendSrcColor", "_BlendDstColor", "_BlendSrcAlpha", "_BlendDstAlpha", "_Cull",
/// "_ZWrite", "_Stencil", "_StencilOp", "_StencilComp", "_StencilReadMask", "_StencilWriteMask" and "_ColorMask".
/// Without them it blends premultiplied alpha, culls nothing and leaves depth and stencil alone.
class Material final : public Asset {
 public:
  static constexpr int TransparentQueue = 3000;

  static void Describe(TypeBuilder<Material>& type);

  explicit Material(Handle<Shader> shader = nullptr) : _shader(std::move(shader)) {}

  const Handle<Shader>& GetShader() const { return _shader; }
  void SetShader(Handle<Shader> shader) { _shader = std::move(shader); }

  /// Among renderers of one sorting order, the lower queue is drawn first.
  int RenderQueue() const { return _renderQueue; }
  void SetRenderQueue(int queue) { _renderQueue = queue; }

  PropertyBlock& Properties() { return _properties; }
  const PropertyBlock& Properties() const { return _properties; }

  /// In alphabetical order.
  const std::vector<std::string>& Keywords() const { return _keywords; }
  void SetKeyword(const std::string& keyword, bool isEnabled);

  /// Takes over the other's properties, keywords and render queue.
  void CopyPropertiesFrom(const Material& other);

 private:
  Handle<Shader> _shader;
  int _renderQueue = TransparentQueue;
  PropertyBlock _properties;
  std::vector<std::string> _keywords;
};

}  // namespace Engine
