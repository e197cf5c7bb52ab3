#pragma once

#include <span>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/shader.h"

namespace Engine {

/// A shader compiled with one set of keywords.
class GlProgram {
 public:
  struct Uniform {
    PropertyId id;
    GLint location;
    GLenum type;
  };

  /// A source that does not compile is logged, once, and gives a program that is not valid.
  GlProgram(std::string_view name, std::string_view source, std::span<const std::string> keywords);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(_program); }

  bool IsValid() const { return _isValid; }
  void Use() const { glUseProgram(_program); }
  std::span<const Uniform> Uniforms() const { return _uniforms; }

 private:
  std::string Attach(GLenum stage, const std::string& source) const;

  GLuint _program = glCreateProgram();
  bool _isValid = false;
  std::vector<Uniform> _uniforms;
};

}  // namespace Engine
