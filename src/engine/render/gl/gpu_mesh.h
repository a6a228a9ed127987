#pragma once

#include <optional>

#include "engine/assets/mesh.h"
#include "engine/assets/picture.h"
#include "engine/render/gl/gpu_object.h"

namespace engine {

class GpuMesh {
 public:
  GpuMesh();

  void Upload(std::span<const MeshVertex> vertices, std::span<const uint32_t> triangles);
  // Uploads the mesh if it changed since the last time.
  void Refresh(const Mesh& mesh);
  // One call draws it at all these places.
  void Draw(std::span<const Mat4> places) const;

  int triangleCount() const { return indexCount_ / 3; }

 private:
  GpuObject layout_{GpuObject::Kind::kVertexArray};
  GpuObject vertices_{GpuObject::Kind::kBuffer};
  GpuObject indices_{GpuObject::Kind::kBuffer};
  GpuObject places_{GpuObject::Kind::kBuffer};
  int indexCount_ = 0;
  uint32_t revision_ = 0;
};

// A picture on a surface, where it repeats.
class GpuTexture {
 public:
  void Bind(const Picture& picture);

 private:
  GpuObject texture_{GpuObject::Kind::kTexture};
  std::optional<uint32_t> revision_;
};

}  // namespace engine
