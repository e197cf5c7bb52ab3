#include "engine/render/gl/gl_rehearsal.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_state.h"

namespace Engine {
namespace {

/// A triangle over the whole of the surface, either way round, so that it is drawn whatever is culled: a driver
/// may build parts of a state only once pixels are drawn in it.
constexpr std::array<Vector2, 3> Corners{{{-1, -1}, {-1, 3}, {3, -1}}};
constexpr std::array<uint16_t, 6> BothWays{0, 1, 2, 0, 2, 1};

/// What the scenes draw from.
class Stage {
 public:
  Stage() {
    glGenVertexArrays(1, &_array);
    glGenBuffers(std::ssize(_buffers), _buffers.data());
    glBindVertexArray(_array);
    GlState::Begin();
  }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(std::ssize(_buffers), _buffers.data());
  }

  /// False if its program does not compile.
  bool Draw(const GlRehearsal::Scene& scene) {
    const DrawState& state = scene.state;
    const GlProgram program("", scene.source, state.keywords, GlProgram::Problems::Ignored);
    if (!program.IsValid()) return false;
    program.Use();

    // The matrices pass the corners through as they are.
    const Matrix4 identity(1);
    std::vector<GLuint> textures;
    for (const auto& [id, location, type] : program.Uniforms()) {
      if (type == GL_FLOAT_MAT4) glUniformMatrix4fv(location, 1, GL_FALSE, &identity[0].x);
      if (type != GL_SAMPLER_2D) continue;
      const size_t unit = textures.size();
      const TextureKind kind = unit < state.textures.size() ? state.textures[unit] : TextureKind{};
      glGenTextures(1, &textures.emplace_back());
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, textures.back());
      // A texture's size tells it apart only by whether each side is a power of two.
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kind.isWidthPowerOfTwo ? 2 : 3, kind.isHeightPowerOfTwo ? 2 : 3);
      GlState::SetSampling(kind.wrap, kind.filter);
      glUniform1i(location, static_cast<GLint>(unit));
    }
    GlState::Apply(state, 0);

    if (scene.mesh) {
      GlState::UploadMesh(*scene.mesh, std::span(_buffers).first<Mesh::StreamCount>(), _buffers[MeshIndices],
                          state.texCoordCount);
      glDrawElements(GL_TRIANGLES, BothWays.size(), GL_UNSIGNED_SHORT, nullptr);
    } else {
      std::array<QuadVertex, Corners.size()> corners{};
      for (size_t corner = 0; corner < corners.size(); ++corner) {
        corners[corner] = {.position = Vector3(Corners[corner], 0), .color = Pixel::From(Color::White())};
      }
      const std::array<GLuint, BothWays.size()> indices{0, 1, 2, 0, 2, 1};
      glBindBuffer(GL_ARRAY_BUFFER, _buffers[QuadVertices]);
      glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STREAM_DRAW);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[QuadIndices]);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices.data(), GL_STREAM_DRAW);
      GlState::PointAtQuads();
      glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
    }
    glDeleteTextures(std::ssize(textures), textures.data());
    return true;
  }

 private:
  enum Buffer { MeshIndices = Mesh::StreamCount, QuadVertices, QuadIndices, BufferCount };

  GLuint _array = 0;
  std::array<GLuint, BufferCount> _buffers{};
};

}  // namespace

std::shared_ptr<const Mesh> GlRehearsal::TriangleOf(std::span<const VertexChannel> layout) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetLayout(layout, static_cast<int>(Corners.size()));
  for (int corner = 0; corner < mesh->VertexCount(); ++corner) {
    mesh->Set(VertexAttribute::Position, corner, Vector4(Corners[corner], 0, 1));
    mesh->Set(VertexAttribute::Color, corner, Vector4(1));
  }
  mesh->SetIndices(BothWays);
  return mesh;
}

GlRehearsal::GlRehearsal(std::unique_ptr<SideContext> context, std::vector<Scene> scenes)
    : _context(std::move(context)), _scenes(std::move(scenes)), _thread([this](std::stop_token stop) { Run(stop); }) {}

GlRehearsal::~GlRehearsal() {
  _thread.request_stop();
  _thread.join();
}

void GlRehearsal::Run(const std::stop_token& stop) {
  _context->MakeCurrent();
  {
    Stage stage;
    for (const Scene& scene : _scenes) {
      if (stop.stop_requested()) break;
      if (stage.Draw(scene)) ++_drawnCount;
      // The driver may build a state only once the call is carried out.
      glFinish();
    }
  }
  _context->Release();
  _isDone = true;
}

}  // namespace Engine
