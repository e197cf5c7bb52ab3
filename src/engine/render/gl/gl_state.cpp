/*
 * Turns the engine's drawing states, sampling modes and vertex layouts into GL calls on the
 * current context. `Begin` sets what `Apply` takes for granted, so it comes first; `Apply` then
 * sets the state that differs between draws. `PointAtQuads` and `UploadMesh` instead change the
 * bound vertex array, which must be bound before either is called. Nothing set earlier is
 * remembered here, so a call repeats its GL calls even when the state has not changed.
 */
#include "engine/render/gl/gl_state.h"

#include <array>
#include <cstddef>

#include "engine/render/draw_list.h"

namespace Engine::GlState {
namespace {

// These tables are indexed by an enumerator's number, so their order must follow the enumerations
// in material.h: `BlendFactor::SrcAlpha` is 5 and picks `GL_SRC_ALPHA`.
constexpr std::array<GLenum, 5> BlendOperations{GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN,
                                                GL_MAX};
constexpr std::array<GLenum, 11> BlendFactors{GL_ZERO,
                                              GL_ONE,
                                              GL_DST_COLOR,
                                              GL_SRC_COLOR,
                                              GL_ONE_MINUS_DST_COLOR,
                                              GL_SRC_ALPHA,
                                              GL_ONE_MINUS_SRC_COLOR,
                                              GL_DST_ALPHA,
                                              GL_ONE_MINUS_DST_ALPHA,
                                              GL_SRC_ALPHA_SATURATE,
                                              GL_ONE_MINUS_SRC_ALPHA};
// The first entry only fills the place of `Disabled`, for which `Apply` returns before it looks
// here.
constexpr std::array<GLenum, 9> Comparisons{GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                            GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr std::array<GLenum, 3> StencilOperations{GL_KEEP, GL_ZERO, GL_REPLACE};
constexpr std::array<GLint, 3> WrapModes{GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};

template <size_t Count, class Enum>
auto From(const std::array<GLenum, Count>& values, Enum value) {
  // A number outside the table, even a negative one, which turns into a huge `size_t`, throws
  // `std::out_of_range`.
  return values.at(static_cast<size_t>(value));
}

void SetEnabled(GLenum capability, bool isEnabled) { isEnabled ? glEnable(capability) : glDisable(capability); }

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

void Begin() {
  // Blending is not switched off by `Apply`: an opaque state is the factors `One` and `Zero`.
  glEnable(GL_BLEND);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
}

// The colour, depth and stencil masks left here hold for a later `glClear` as well as for draws.
void Apply(const DrawState& state, int stencilReference) {
  glBlendEquationSeparate(From(BlendOperations, state.colorOperation), From(BlendOperations, state.alphaOperation));
  glBlendFuncSeparate(From(BlendFactors, state.sourceColor), From(BlendFactors, state.targetColor),
                      From(BlendFactors, state.sourceAlpha), From(BlendFactors, state.targetAlpha));
  SetEnabled(GL_CULL_FACE, state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  const int colors = state.colorMask;
  // Red is bit 3 and alpha bit 0, so 15 writes all four channels and 14 (binary 1110) leaves the
  // alpha alone.
  glColorMask(colors >> 3 & 1, colors >> 2 & 1, colors >> 1 & 1, colors & 1);
  glDepthMask(state.writesDepth);
  // GL writes no depth while the depth test is off, so `writesDepth` has an effect only together
  // with `testsDepth`.
  SetEnabled(GL_DEPTH_TEST, state.testsDepth);

  SetEnabled(GL_STENCIL_TEST, state.stencilComparison != Comparison::Disabled);
  // With the test off, draws neither compare nor write stencil, so the function, operation and
  // mask may keep the values of an earlier state.
  if (state.stencilComparison == Comparison::Disabled) return;
  glStencilFunc(From(Comparisons, state.stencilComparison), stencilReference, state.stencilReadMask);
  // The stencil changes only where both the stencil and the depth test pass.
  glStencilOp(GL_KEEP, GL_KEEP, From(StencilOperations, state.stencilOperation));
  glStencilMask(state.stencilWriteMask);
}

void SetSampling(WrapMode wrap, FilterMode filter) {
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, WrapModes.at(static_cast<size_t>(wrap)));
  }
  // GL's default minifying filter reads mipmaps; neither filter chosen here does, so a texture
  // needs only its base level.
  for (const GLenum side : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, side, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  }
}

void PointAtQuads() {
  for (GLuint location = 0; location < 3; ++location) glEnableVertexAttribArray(location);
  // Each pointer call records the array buffer bound at that moment, so the quads' buffer must be
  // bound beforehand.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), BufferOffset(offsetof(QuadVertex, position)));
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex), BufferOffset(offsetof(QuadVertex, color)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), BufferOffset(offsetof(QuadVertex, uv)));
}

void UploadMesh(const Mesh& mesh, std::span<const GLuint, Mesh::StreamCount> streams, GLuint indices,
                int texCoordCount) {
  // The vertex array still has the previous mesh's channels enabled; one that this mesh lacks
  // would go on reading old data.
  for (GLuint location = 0; location <= static_cast<GLuint>(VertexAttribute::Normal); ++location) {
    glDisableVertexAttribArray(location);
  }
  // A disabled location reads this constant. It belongs to the context, not to the vertex array,
  // so it is set again for each mesh.
  glVertexAttrib4f(static_cast<GLuint>(VertexAttribute::Color), 1, 1, 1, 1);
  for (int stream = 0; stream < Mesh::StreamCount; ++stream) {
    if (mesh.Stride(stream) == 0) continue;
    glBindBuffer(GL_ARRAY_BUFFER, streams[stream]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(mesh.Stream(stream))), mesh.Stream(stream).data(),
                 GL_STREAM_DRAW);
    for (const VertexChannel& channel : mesh.Layout()) {
      if (channel.stream != stream) continue;
      const auto location = static_cast<GLuint>(channel.attribute);
      glEnableVertexAttribArray(location);
      // Strides and offsets are counted in floats: a position of 3 and a colour of 4 in one stream
      // give a stride of 28 bytes, with the colour at byte 12.
      glVertexAttribPointer(location, channel.dimension, GL_FLOAT, GL_FALSE, mesh.Stride(stream) * sizeof(float),
                            BufferOffset(mesh.Offset(channel) * sizeof(float)));
    }
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(mesh.Indices())), mesh.Indices().data(),
               GL_STREAM_DRAW);
  // This has to follow the loop above, which enables every channel of the layout. With a
  // `texCoordCount` of 1, locations 3 to 5 are turned off.
  for (int index = texCoordCount; index < Mesh::TexCoordCount; ++index) {
    glDisableVertexAttribArray(static_cast<GLuint>(VertexAttribute::TexCoord0) + index);
  }
}

}  // namespace Engine::GlState
