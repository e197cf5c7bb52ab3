/*
 * Draws one indexed batch of quads straight through OpenGL ES 3, and needs its context current
 * from construction to destruction. SetVertices keeps the vertices in memory and uploads at most
 * the indices; Draw uploads the vertices afresh and makes a single draw call.
 */
#include "floors/bare_batch.h"

#include <cstddef>
#include <span>
#include <stdexcept>

namespace Bench {
namespace {

// GLSL ES wants the version line before anything else, so it follows the opening parenthesis
// directly.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 place;
out vec4 tint;
void main() {
  place = uv;
  tint = color;
  gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 place;
in vec4 tint;
out vec4 result;
void main() { result = texture(image, place) * tint; })";

// The call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex buffer must
// be bound first. Normalising maps colour bytes from 0 to 255 onto 0 to 1 and leaves floats alone.
void SetAttribute(GLuint location, GLint dimension, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  glVertexAttribPointer(location, dimension, type, GL_TRUE, sizeof(BareBatch::Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

BareBatch::BareBatch(GLuint texture) : _texture(texture) {
  AddShader(GL_VERTEX_SHADER, VertexShader);
  AddShader(GL_FRAGMENT_SHADER, FragmentShader);
  glLinkProgram(_program);
  GLint isLinked = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
  // A shader that failed to compile makes the link fail too, so this one check covers both stages.
  if (!isLinked) throw std::runtime_error("The bare shader does not compile.");

  glGenVertexArrays(1, &_array);
  glGenBuffers(2, _buffers.data());
  glBindVertexArray(_array);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  SetAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  glEnable(GL_BLEND);
  // The source colour is added unscaled, so the product of texture and tint has to be
  // premultiplied by its alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void BareBatch::SetVertices(std::vector<Vertex> vertices) {
  _vertices = std::move(vertices);
  // Indices depend only on the number of quads, so a smaller batch uses the front of the buffer:
  // after 10 quads, 8 need just its first 48 indices.
  if (_vertices.size() / 4 <= _indexedQuads) return;
  _indexedQuads = _vertices.size() / 4;
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < _vertices.size(); first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  // The index buffer's binding is stored in the bound vertex array, which is how Draw finds it
  // again.
  glBindVertexArray(_array);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(), GL_STATIC_DRAW);
}

BareBatch::~BareBatch() {
  glDeleteBuffers(2, _buffers.data());
  glDeleteVertexArrays(1, &_array);
  glDeleteProgram(_program);
}

void BareBatch::AddShader(GLenum stage, const char* source) const {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(_program, shader);
  // The shader is only marked for deletion here and lives on until the program lets go of it.
  glDeleteShader(shader);
}

void BareBatch::Draw() const {
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(_program);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glBindVertexArray(_array);
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(_vertices))), _vertices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_vertices.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
}

}  // namespace Bench
