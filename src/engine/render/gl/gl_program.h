// A fragment shader, compiled behind the prelude and linked with the one vertex shader.
#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/gl_object.h"
#include "engine/render/material.h"

namespace engine {

class GlProgram {
 public:
  struct Sampler {
    PropertyId id;
    GLenum unit;
  };

  struct Variable {
    // Numbers that are missing count as zero. The program must be in use.
    void Set(std::span<const float> numbers) const;

    PropertyId id;
    GLint location;
    GLenum type;
    GLsizei elements;
  };

  // Throws with the compiler's message.
  explicit GlProgram(const Shader& shader);

  void Use(Vec2i targetSize) const;

  std::span<const Sampler> samplers() const { return _samplers; }
  std::span<const Variable> variables() const { return _variables; }

 private:
  void ListUniforms(const Shader& shader);

  GlObject _program;
  GLint _targetSize = -1;
  std::vector<Sampler> _samplers;
  std::vector<Variable> _variables;
};

}  // namespace engine
