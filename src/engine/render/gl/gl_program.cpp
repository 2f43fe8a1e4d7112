/*
 * Builds a GL program from a shader asset and finds out which values it takes. The constructor
 * compiles and links, then ListUniforms sorts the active uniforms into the target size, samplers
 * with a fixed texture unit each, and number variables. A drawing calls Use first and then sets
 * the variables, since GL writes uniforms to the program in use.
 */
#include "engine/render/gl/gl_program.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* kVertexShaderFile = "shaders/quad.vert";
constexpr const char* kPreludeFile = "shaders/prelude.glsl";
constexpr const char* kTargetSize = "uTargetSize";
// ListUniforms refuses a uniform that needs more, which is why the fixed arrays in Set are large
// enough for GL to read from.
constexpr int kMostNumbers = 64;

std::string ReadBuiltIn(std::string_view file) {
  std::optional<std::string> source = Resources::Current().ReadFile(file);
  if (!source) throw std::runtime_error(fmt::format("The asset {} is missing", file));
  return std::move(*source);
}

// Serves shaders and programs, whose query functions have the same shape. A log longer than the
// buffer is cut off.
template <auto GetValue, auto GetLog>
void Require(GLuint object, GLenum status, std::string_view file) {
  GLint succeeded = GL_FALSE;
  GetValue(object, status, &succeeded);
  if (succeeded) return;
  std::array<char, 1024> log{};
  GetLog(object, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("{}: {}", file, log.data()));
}

void Attach(GLuint program, GLenum stage, const std::string& source, std::string_view file) {
  // Deleted at the end of this scope, but GL keeps an attached shader until the program lets go of
  // it.
  const GlObject shader(glCreateShader(stage), glDeleteShader);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  Require<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS, file);
  glAttachShader(program, shader);
}

// Zero for a type that properties cannot fill.
int NumbersIn(GLenum type) {
  switch (type) {
    case GL_INT:
    case GL_FLOAT: return 1;
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    default: return 0;
  }
}

}  // namespace

GlProgram::GlProgram(const Shader& shader) : _program(glCreateProgram(), glDeleteProgram) {
  Attach(_program, GL_VERTEX_SHADER, ReadBuiltIn(kVertexShaderFile), kVertexShaderFile);
  // The line directive makes compiler messages count from the asset's own first line. It must
  // start a line, so the prelude has to end with a line break.
  Attach(_program, GL_FRAGMENT_SHADER, ReadBuiltIn(kPreludeFile) + "#line 1\n" + shader.source,
         shader.name);
  glLinkProgram(_program);
  Require<glGetProgramiv, glGetProgramInfoLog>(_program, GL_LINK_STATUS, shader.name);
  ListUniforms(shader);
}

void GlProgram::ListUniforms(const Shader& shader) {
  glUseProgram(_program);
  GLint count = 0;
  glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 128> buffer{};
    GLint elements = 0;
    GLenum type = 0;
    glGetActiveUniform(_program, index, buffer.size(), nullptr, &elements, &type, buffer.data());
    const GLint location = glGetUniformLocation(_program, buffer.data());
    std::string_view name = buffer.data();
    // GL reports an array as "name[0]", while properties go by the bare name.
    name = name.substr(0, name.find('['));

    if (name == kTargetSize) {
      _targetSize = location;
    } else if (type == GL_SAMPLER_2D) {
      // The uniform takes the plain unit number and glActiveTexture the enum, so the second
      // sampler gets 1 here and GL_TEXTURE0 + 1 in the list.
      const auto unit = static_cast<GLint>(_samplers.size());
      glUniform1i(location, unit);
      // A vec4 array of 16 needs 64 numbers and still fits below; one of 17 needs 68 and throws.
      _samplers.push_back({name, static_cast<GLenum>(GL_TEXTURE0 + unit)});
    } else if (const int numbers = NumbersIn(type) * elements;
               numbers > 0 && numbers <= kMostNumbers) {
      _variables.push_back({name, location, type, elements});
    } else {
      throw std::runtime_error(fmt::format("{}: no property can fill {}", shader.name, name));
    }
  }
}

void GlProgram::Use(Vec2i targetSize) const {
  glUseProgram(_program);
  glUniform2f(_targetSize, static_cast<float>(targetSize.x), static_cast<float>(targetSize.y));
}

// GL reads as many numbers as the uniform holds, whatever was passed, so they are copied into a
// zeroed array first. Four numbers for a vec2 array of 3 fill two elements and leave the last at
// (0, 0). Integers lose their fraction: 2.9 becomes 2.
void GlProgram::Variable::Set(std::span<const float> numbers) const {
  numbers = numbers.first(std::min<std::size_t>(numbers.size(), kMostNumbers));
  if (type == GL_INT) {
    std::array<GLint, kMostNumbers> values{};
    std::ranges::transform(numbers, values.begin(), [](float x) { return static_cast<GLint>(x); });
    glUniform1iv(location, elements, values.data());
    return;
  }
  std::array<float, kMostNumbers> values{};
  std::ranges::copy(numbers, values.begin());
  constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
  kSetters[NumbersIn(type) - 1](location, elements, values.data());
}

}  // namespace engine
