/*
 * Describes the fields of a draw state and folds them into one 64-bit hash. Textures enter a state
 * only by their kind, that is by size class, wrap and filter, so different textures of one kind
 * give the same hash. The hash depends on the order in which values are added, and on the order
 * within the keyword, texture and layout lists. A field added to the state has to be added to
 * `Hash` too, or states that differ only in it will hash alike.
 */
#include "engine/render/draw_states.h"

#include <bit>

#include "engine/assets/assets.h"

namespace Engine {
namespace {

/// Folds values into a 64-bit FNV-1a hash.
class Hasher {
 public:
  template <class T>
  void Add(T value) {
    // Widening makes each value, whether bool, enum or int, take exactly eight steps, lowest byte
    // first, whatever its type's size or the machine's byte order.
    const auto bits = static_cast<uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) {
      _hash = (_hash ^ (bits >> shift & 0xff)) * 0x100000001b3;
    }
  }
  void Add(std::string_view text) {
    // Where char is signed, a byte above 127 would be sign-extended by the widening and hash
    // differently than where it is unsigned.
    for (const char letter : text) Add(static_cast<unsigned char>(letter));
    // The length marks where a text ends, so that the keywords "ab", "c" and "a", "bc" do not feed
    // in the same sequence.
    Add(text.size());
  }
  uint64_t Value() const { return _hash; }

 private:
  // The standard FNV-1a starting value; the multiplier in `Add` is the matching 64-bit prime.
  uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace

void TextureKind::Describe(TypeBuilder<TextureKind>& type) {
  type.Field("isWidthPowerOfTwo", &TextureKind::isWidthPowerOfTwo)
      .Field("isHeightPowerOfTwo", &TextureKind::isHeightPowerOfTwo)
      .Field("wrap", &TextureKind::wrap)
      .Field("filter", &TextureKind::filter);
}

TextureKind TextureKind::Of(const Texture& texture) {
  // `has_single_bit` accepts only unsigned types, hence the casts. A side of 256 counts as a power
  // of two; 300 does not, nor does 0.
  return {std::has_single_bit(static_cast<unsigned>(texture.Size().x)),
          std::has_single_bit(static_cast<unsigned>(texture.Size().y)), texture.Wrap(), texture.Filter()};
}

void DrawState::Describe(TypeBuilder<DrawState>& type) {
  type.Field("shader", &DrawState::shader)
      .Field("keywords", &DrawState::keywords)
      .Field("colorOperation", &DrawState::colorOperation)
      .Field("alphaOperation", &DrawState::alphaOperation)
      .Field("sourceColor", &DrawState::sourceColor)
      .Field("targetColor", &DrawState::targetColor)
      .Field("sourceAlpha", &DrawState::sourceAlpha)
      .Field("targetAlpha", &DrawState::targetAlpha)
      .Field("cull", &DrawState::cull)
      .Field("colorMask", &DrawState::colorMask)
      .Field("writesDepth", &DrawState::writesDepth)
      .Field("testsDepth", &DrawState::testsDepth)
      .Field("stencilComparison", &DrawState::stencilComparison)
      .Field("stencilOperation", &DrawState::stencilOperation)
      .Field("stencilReadMask", &DrawState::stencilReadMask)
      .Field("stencilWriteMask", &DrawState::stencilWriteMask)
      .Field("textures", &DrawState::textures)
      .Field("layout", &DrawState::layout)
      .Field("texCoordCount", &DrawState::texCoordCount);
}

uint64_t DrawState::Hash() const {
  Hasher hasher;
  hasher.Add(shader ? shader->InstanceId() : 0);
  // Each list is preceded by its count, so that entries cannot be mistaken for the fields that
  // follow.
  hasher.Add(keywords.size());
  // The conversion selects the text overload; a std::string would match the template exactly and
  // fail to compile there.
  for (const std::string& keyword : keywords) hasher.Add(std::string_view(keyword));
  for (const auto value : {colorOperation, alphaOperation}) hasher.Add(value);
  for (const auto value : {sourceColor, targetColor, sourceAlpha, targetAlpha}) hasher.Add(value);
  hasher.Add(cull);
  hasher.Add(colorMask);
  hasher.Add(writesDepth);
  hasher.Add(testsDepth);
  hasher.Add(stencilComparison);
  hasher.Add(stencilOperation);
  hasher.Add(stencilReadMask);
  hasher.Add(stencilWriteMask);
  hasher.Add(textures.size());
  for (const TextureKind& kind : textures) {
    hasher.Add(kind.isWidthPowerOfTwo);
    hasher.Add(kind.isHeightPowerOfTwo);
    hasher.Add(kind.wrap);
    hasher.Add(kind.filter);
  }
  hasher.Add(layout.size());
  for (const VertexChannel& channel : layout) {
    hasher.Add(channel.attribute);
    hasher.Add(channel.dimension);
    hasher.Add(channel.stream);
  }
  hasher.Add(texCoordCount);
  return hasher.Value();
}

Handle<DrawStates> DrawStates::Find() { return Assets::Load<DrawStates>("Shaders/DrawStates"); }

}  // namespace Engine
