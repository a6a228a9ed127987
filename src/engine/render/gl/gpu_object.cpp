/*
 * Creates and deletes graphics objects by kind, and describes interleaved vertex data to the bound
 * vertex array. A wrapper holds its object's name from construction to destruction, and both need
 * a current context.
 */
#include "engine/render/gl/gpu_object.h"

#include <GLES3/gl3.h>

namespace engine {

GpuObject::GpuObject(Kind kind) : kind_(kind) {
  switch (kind_) {
    case Kind::kBuffer: glGenBuffers(1, &id_); break;
    case Kind::kFramebuffer: glGenFramebuffers(1, &id_); break;
    case Kind::kProgram: id_ = glCreateProgram(); break;
    case Kind::kRenderbuffer: glGenRenderbuffers(1, &id_); break;
    case Kind::kTexture: glGenTextures(1, &id_); break;
    case Kind::kVertexArray: glGenVertexArrays(1, &id_); break;
  }
}

// Swapping hands the old object to `other`, whose destructor then deletes it.
GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
  std::swap(kind_, other.kind_);
  std::swap(id_, other.id_);
  return *this;
}

// A moved-from wrapper holds the name 0, which these calls ignore.
GpuObject::~GpuObject() {
  switch (kind_) {
    case Kind::kBuffer: glDeleteBuffers(1, &id_); break;
    case Kind::kFramebuffer: glDeleteFramebuffers(1, &id_); break;
    case Kind::kProgram: glDeleteProgram(id_); break;
    case Kind::kRenderbuffer: glDeleteRenderbuffers(1, &id_); break;
    case Kind::kTexture: glDeleteTextures(1, &id_); break;
    case Kind::kVertexArray: glDeleteVertexArrays(1, &id_); break;
  }
}

void SetVertexLayout(size_t stride, std::initializer_list<VertexAttribute> attributes) {
  GLuint location = 0;
  for (const VertexAttribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // GL_FALSE leaves bytes unscaled, so a joint index of 3 arrives as 3.0. The call also ties the
    // location to the array buffer bound at this moment.
    glVertexAttribPointer(location++, attribute.width,
                          attribute.isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

}  // namespace engine
