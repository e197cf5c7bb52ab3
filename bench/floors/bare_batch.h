#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

namespace Bench {

/// Textured quads in one call, with the current context and nothing of the engine.
class BareBatch {
 public:
  struct Vertex {
    /// From -1 to 1 across the window.
    glm::vec2 position;
    glm::vec2 uv;
    std::array<uint8_t, 4> color;
  };

  explicit BareBatch(GLuint texture);
  BareBatch(const BareBatch&) = delete;
  BareBatch& operator=(const BareBatch&) = delete;
  ~BareBatch();

  /// Clears the window, sends the vertices and draws them.
  void Draw() const;
  /// The quads to draw from now on; four vertices make a quad.
  void SetVertices(std::vector<Vertex> vertices);

 private:
  void AddShader(GLenum stage, const char* source) const;

  std::vector<Vertex> _vertices;
  /// How many quads the indices reach.
  size_t _indexedQuads = 0;
  GLuint _texture;
  GLuint _program = glCreateProgram();
  GLuint _array = 0;
  std::array<GLuint, 2> _buffers{};
};

}  // namespace Bench
