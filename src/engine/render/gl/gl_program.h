#pragma once

#include <span>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/shader.h"

namespace Engine {

/// A shader compiled with one set of defines: a material's keywords, and its switches with their values.
class GlProgram {
 public:
  struct Uniform {
    PropertyId id;
    GLint location;
    GLenum type;
  };

  /// A program as the driver keeps it, to be loaded again without the compiler.
  struct Binary {
    GLenum format = 0;
    std::vector<std::byte> bytes;
  };

  /// A source that does not compile is logged, once, and gives a program that is not valid.
  GlProgram(std::string_view name, std::string_view source, std::span<const std::string> defines);
  /// A binary that the driver no longer takes gives a program that is not valid, and nothing is logged.
  explicit GlProgram(const Binary& binary);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(_program); }

  bool IsValid() const { return _isValid; }
  void Use() const { glUseProgram(_program); }
  std::span<const Uniform> Uniforms() const { return _uniforms; }
  /// Empty if the program is not valid or the driver gives out no binaries.
  Binary ToBinary() const;

 private:
  std::string Attach(GLenum stage, const std::string& source) const;
  void FindUniforms();

  GLuint _program = glCreateProgram();
  bool _isValid = false;
  std::vector<Uniform> _uniforms;
};

}  // namespace Engine
