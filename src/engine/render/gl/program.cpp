/*
 * Builds a shader program from two sources and gives access to its uniforms. Each stage is
 * compiled and attached before linking, and a failure at any of these steps throws, after which
 * the members already built release the program. Once linked, the program is searched for its
 * plain float and vec4 uniforms, whose locations are kept for resetting later.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/render/gl/view.h"

namespace engine {
namespace {

constexpr int kLongestReport = 1024;

// Both kinds of log are read through functions of the same signature, so the caller passes the one
// that fits the object. Just the first line of the report goes into the error.
[[noreturn]] void FailWithReport(std::string_view file, GLuint object,
                                 decltype(glGetShaderInfoLog) getReport) {
  char report[kLongestReport] = "";
  getReport(object, sizeof report, nullptr, report);
  throw ContentError(file, Trimmed(Split(report, '\n').front()));
}

void AttachShader(GLuint program, GLenum stage, std::string_view file, std::string_view defines,
                  std::string_view body) {
  // The version has to come first in the source, so the defines follow it.
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}{}{}", defines,
                                         ViewUniforms::kDeclaration, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // It lives on for as long as the program does.
  glDeleteShader(shader);

  // The shader can still be queried after its deletion because the program holds it.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) FailWithReport(file, shader, glGetShaderInfoLog);
}

}  // namespace

Program::Program(std::string_view file, std::string_view defines, std::string_view vertexSource,
                 std::string_view fragmentSource) {
  AttachShader(program_.id(), GL_VERTEX_SHADER, file, defines, vertexSource);
  AttachShader(program_.id(), GL_FRAGMENT_SHADER, file, defines, fragmentSource);
  glLinkProgram(program_.id());
  GLint linked = GL_FALSE;
  glGetProgramiv(program_.id(), GL_LINK_STATUS, &linked);
  if (!linked) FailWithReport(file, program_.id(), glGetProgramInfoLog);

  GLint count = 0;
  glGetProgramiv(program_.id(), GL_ACTIVE_UNIFORMS, &count);
  // Lists the uniforms the linker kept. Members of a uniform block have no location and yield -1,
  // which the setters ignore.
  for (GLint i = 0; i < count; ++i) {
    char name[kLongestReport] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_.id(), i, sizeof name, nullptr, &size, &type, name);
    if (type == GL_FLOAT) floats_.push_back(Uniform(name));
    if (type == GL_FLOAT_VEC4) vectors_.push_back(Uniform(name));
  }
}

void Program::ClearValues() const {
  // A program remembers its uniforms between uses, so without this a value set for one draw would
  // carry over into the next.
  for (int location : floats_) glUniform1f(location, 0);
  for (int location : vectors_) glUniform4f(location, 0, 0, 0, 0);
}

void Program::Use() const { glUseProgram(program_.id()); }

int Program::Uniform(const char* name) const { return glGetUniformLocation(program_.id(), name); }

}  // namespace engine
