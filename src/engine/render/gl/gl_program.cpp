/*
 * Builds a program from source or from a driver's binary, and lists its active uniforms with name,
 * location and type so that a caller can fill them in without knowing the shader. Both ways end in
 * a link check, and a program that fails it has no uniforms.
 */
#include "engine/render/gl/gl_program.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/core/console.h"

namespace Engine {

GlProgram::GlProgram(std::string_view name, std::string_view source, std::span<const std::string> defines) {
  std::string lines;
  for (const std::string& define : defines) lines += fmt::format("#define {}\n", define);
  const auto sourceFor = [&](std::string_view stage) {
    // The version line has to come first. Both stages share one source and differ in the define,
    // and the line directive makes the compiler's messages count from the source's own first line.
    return fmt::format("#version 300 es\n#define {}\n{}precision highp float;\n#line 1\n{}", stage, lines, source);
  };
  std::string problems = Attach(GL_VERTEX_SHADER, sourceFor("VERTEX"));
  problems += Attach(GL_FRAGMENT_SHADER, sourceFor("FRAGMENT"));
  glLinkProgram(_program);

  GLint status = 0;
  std::array<char, 1024> text{};
  glGetProgramiv(_program, GL_LINK_STATUS, &status);
  // A stage that did not compile makes the link fail too, so this one check covers both.
  _isValid = status != 0;
  if (!_isValid) {
    glGetProgramInfoLog(_program, text.size(), nullptr, text.data());
    Console::Error(fmt::format("The shader {} does not compile: {}{}", name, problems, text.data()));
    return;
  }
  FindUniforms();
}

// The driver may refuse the binary. That is not reported here but left in _isValid, so that the
// caller can compile from source.
GlProgram::GlProgram(const Binary& binary) {
  glProgramBinary(_program, binary.format, binary.bytes.data(), static_cast<GLsizei>(binary.bytes.size()));
  GLint status = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &status);
  _isValid = status != 0;
  if (_isValid) FindUniforms();
}

GlProgram::Binary GlProgram::ToBinary() const {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  GLint length = 0;
  // For an invalid program or a driver without binary formats the length stays 0, and the result
  // is empty.
  if (_isValid && formats > 0) glGetProgramiv(_program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return {};
  Binary binary{.bytes = std::vector<std::byte>(static_cast<size_t>(length))};
  glGetProgramBinary(_program, length, &length, &binary.format, binary.bytes.data());
  binary.bytes.resize(static_cast<size_t>(std::max(length, 0)));
  return binary;
}

void GlProgram::FindUniforms() {
  std::array<char, 1024> text{};
  GLint count = 0;
  glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(_program, index, text.size(), nullptr, &size, &type, text.data());
    _uniforms.push_back({text.data(), glGetUniformLocation(_program, text.data()), type});
  }
}

std::string GlProgram::Attach(GLenum stage, const std::string& source) const {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 2048> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(_program, shader);
  // An attached shader is only marked here, and lives on until the program lets go of it.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace Engine
