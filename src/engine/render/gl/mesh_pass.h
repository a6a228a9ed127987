#pragma once

#include <vector>

#include "engine/render/gl/surface_programs.h"
#include "engine/render/gl/view.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws a view's opaque surfaces from near to far, their shadows on the ground, and then the
// blended ones from far to near. Opaque copies of one unposed mesh and material share a call.
class MeshPass {
 public:
  explicit MeshPass(RenderStatistics& statistics) : statistics_(statistics) {}

  void Draw(const View& view);
  void ForgetUnused();

 private:
  // A mesh or a line that is in view.
  struct Item {
    const Material* material;
    // The material's own, or else its model's.
    const std::shared_ptr<Picture>* picture;
    float depth;
    GpuMesh* mesh = nullptr;
    const LineRenderer* line = nullptr;
    Mat4 place{1};
    // Its part of joints_; empty unless it is posed.
    size_t firstJoint = 0;
    size_t jointCount = 0;
    bool isDrawn = false;
  };

  void Gather(const View& view);
  void AddMesh(const MeshRenderer& renderer, const View& view);
  // In its rest pose when there is no source.
  void AddPose(const Model& model, const PoseSource* pose);
  void DrawSurfaces(std::vector<Item>& items, const View& view);
  void DrawShadows();
  // Draws the first item, and those after it that can share its call.
  void DrawAlike(std::span<Item> items, const Program& program);

  RenderStatistics& statistics_;
  SurfacePrograms programs_;
  GpuCache<Mesh, GpuMesh> meshes_;
  GpuMesh ribbon_;

  std::vector<Item> opaque_;
  std::vector<Item> shadows_;
  std::vector<Item> blended_;
  std::vector<Mat4> joints_;
  std::vector<Mat4> places_;
  std::vector<MeshVertex> ribbonVertices_;
  std::vector<uint32_t> ribbonTriangles_;
};

}  // namespace engine
