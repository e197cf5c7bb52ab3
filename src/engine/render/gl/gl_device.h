#pragma once

#include <array>
#include <list>
#include <optional>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_program.h"

namespace Engine {

/// Draws lists with the current OpenGL ES context.
class GlDevice final : public AtlasDevice {
 public:
  GlDevice();
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;
  ~GlDevice() override;

  void Clear(const Viewport& viewport, Color background);
  /// Draws the lists in order, each over those before it. Meshes that follow each other and are drawn alike share a
  /// call. Returns the number of calls.
  int Draw(std::span<const DrawList> lists);

  /// Compiles the next of its own programs and those that the list names, and gives true, or else lets the compiler go
  /// and gives false. A listed program, and its own for masks, is kept as the driver's binary, where the driver gives
  /// one out, and loaded from it when it is first drawn. After the preparation, a program that must be compiled to be
  /// drawn is reported.
  bool PrepareNext(const ShaderVariants* list);
  Bitmap ReadPixels(Texture& texture, PixelSize origin, PixelSize size) override;
  /// Leaves it bound, and does not count it as drawn with.
  void Upload(Texture& texture) override;

  /// Programs compiled after the preparation had finished.
  int LateCompileCount() const { return _lateCompileCount; }

 private:
  struct Variant {
    int shaderId;
    std::vector<std::string> keywords;
    Shader::SwitchSet switches;
    GlProgram program;

    Variant(const Shader& shader, const std::vector<std::string>& enabled, Shader::SwitchSet on)
        : shaderId(shader.InstanceId()),
          keywords(enabled),
          switches(on),
          program(shader.Name(), shader.Source(), shader.Defines(enabled, on)) {}
    Variant(int shader, const std::vector<std::string>& enabled, Shader::SwitchSet on, const GlProgram::Binary& binary)
        : shaderId(shader), keywords(enabled), switches(on), program(binary) {}
  };

  /// Compiled ahead and kept as a binary until it is first drawn.
  struct Prepared {
    int shaderId;
    std::vector<std::string> keywords;
    Shader::SwitchSet switches;
    GlProgram::Binary binary;
  };

  /// Sends the quads of all the lists, one list after another.
  void UploadQuads(std::span<const DrawList> lists);
  /// `listStart` is the quad at which the batch's list begins among all the lists' quads.
  void DrawQuads(const DrawList::Batch& batch, const View& view, int listStart);
  /// Good until the next call.
  DrawList::Batch Join(std::span<const DrawList::Batch> batches);
  void DrawMesh(const DrawList::Batch& batch, const View& view);
  void UploadMesh(const Mesh& mesh);
  const GlProgram& ProgramFor(const Shader& shader, const std::vector<std::string>& keywords, Shader::SwitchSet on);
  const GlProgram& QuadProgram(bool isMask);
  /// After the preparation, for a program just compiled, which `program` names with its keywords and switches.
  void ReportLate(std::string_view program);
  void SetUniforms(const GlProgram& program, const DrawList::Batch& batch, const View& view);
  void SetRenderState(const DrawList::Batch& batch);
  void Bind(Texture& texture);

  enum Buffer {
    QuadVertices,
    QuadIndices,
    MeshIndices,
    FirstMeshStream,
    BufferCount = FirstMeshStream + Mesh::StreamCount
  };

  std::array<GLuint, BufferCount> _buffers{};
  GLuint _quadArray = 0;
  GLuint _meshArray = 0;
  /// Reads a texture whose pixels are copied into another, or read back.
  GLuint _copyFramebuffer = 0;
  size_t _quadCapacity = 0;
  bool _hasDepth = false;
  bool _hasStencil = false;
  Texture _white;
  Mesh _joined;
  std::optional<GlProgram> _quadProgram;
  std::optional<GlProgram> _maskProgram;
  std::optional<GlProgram::Binary> _maskBinary;
  std::list<Variant> _variants;
  std::list<Prepared> _prepared;
  size_t _preparedCount = 0;
  bool _isPrepared = false;
  int _lateCompileCount = 0;
};

}  // namespace Engine
