/*
 * Copies meshes and pictures into the graphics context and draws a mesh as instances. The
 * constructor records the attribute layout once in a vertex array, so uploads and draws just bind
 * that array and replace buffer contents. Revision numbers decide whether a copy is stale, and the
 * index count left by the last upload sets how much a draw covers.
 */
#include "engine/render/gl/gpu_mesh.h"

#include <GLES3/gl3.h>

#include "engine/base/log.h"

namespace engine {
namespace {

// A place is a matrix, which takes a location for each of its columns.
constexpr GLuint kPlaceLocation = 6;

}  // namespace

GpuMesh::GpuMesh() {
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  SetVertexLayout(sizeof(MeshVertex), {{3, offsetof(MeshVertex, position)},
                                       {3, offsetof(MeshVertex, normal)},
                                       {2, offsetof(MeshVertex, uv)},
                                       {4, offsetof(MeshVertex, color)},
                                       {4, offsetof(MeshVertex, joints), true},
                                       {4, offsetof(MeshVertex, weights)}});
  // The vertex attributes take locations 0 to 5, so a place fills 6 to 9, with its columns at byte
  // offsets 0, 16, 32 and 48. The divisor of 1 steps to the next matrix per instance, not per
  // vertex.
  glBindBuffer(GL_ARRAY_BUFFER, places_.id());
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(kPlaceLocation + column);
    glVertexAttribPointer(kPlaceLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                          reinterpret_cast<const void*>(column * sizeof(Vec4)));
    glVertexAttribDivisor(kPlaceLocation + column, 1);
  }
}

void GpuMesh::Upload(std::span<const MeshVertex> vertices, std::span<const uint32_t> triangles) {
  // Data that replaces indices already held is taken as changing often.
  const GLenum usage = indexCount_ == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
  // The vertex array remembers its index buffer, so binding the array was enough.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, triangles.size_bytes(), triangles.data(), usage);
  indexCount_ = static_cast<int>(triangles.size());
}

void GpuMesh::Refresh(const Mesh& mesh) {
  if (std::exchange(revision_, mesh.revision()) == mesh.revision()) return;
  Upload(mesh.vertices(), mesh.triangles());
}

void GpuMesh::Draw(std::span<const Mat4> places) const {
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, places_.id());
  glBufferData(GL_ARRAY_BUFFER, places.size_bytes(), places.data(), GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, places.size());
}

void GpuTexture::Bind(const Picture& picture) {
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  if (std::exchange(revision_, picture.revision()) == picture.revision()) return;
  RunLoggingErrors([&] { picture.pixels(); });
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width(), picture.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, picture.pixels().data());
  // Replacing level 0 leaves the smaller levels stale, and the filter below reads them.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

}  // namespace engine
