#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace engine {

// Owns one object of the graphics context.
class GpuObject {
 public:
  enum class Kind { kBuffer, kFramebuffer, kProgram, kRenderbuffer, kTexture, kVertexArray };

  explicit GpuObject(Kind kind);
  GpuObject(GpuObject&& other) noexcept : kind_(other.kind_), id_(std::exchange(other.id_, 0)) {}
  GpuObject& operator=(GpuObject&& other) noexcept;
  ~GpuObject();

  unsigned id() const { return id_; }

 private:
  Kind kind_;
  unsigned id_ = 0;
};

struct VertexAttribute {
  int width;
  size_t offset;
  // Whole numbers of one byte each, in place of floats.
  bool isBytes = false;
};

// Feeds the bound vertex array's inputs, from location 0 on, from the bound buffer.
void SetVertexLayout(size_t stride, std::initializer_list<VertexAttribute> attributes);

}  // namespace engine
