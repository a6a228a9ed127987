/*
 * Lists mesh renderers with the Stage while they are enabled, and builds the flat mesh of a
 * GroundQuad.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/base/codecs.h"
#include "engine/render/stage.h"

namespace engine {

void MeshRenderer::DeclareFields(Fields& f) {
  f("model", model)("material", material)("shadows", shadows);
}

void MeshRenderer::OnEnable() { Service<Stage>().meshes.Add(*this); }

void MeshRenderer::OnDisable() { Service<Stage>().meshes.Remove(*this); }

void GroundQuad::DeclareFields(Fields& f) { f("size", size); }

void GroundQuad::OnCreate() {
  // With size (2, 2), corner (0, 0) lies at x -1, z 1. The triangles wind counterclockwise seen
  // from above.
  const auto corner = [&](float u, float v) {
    return MeshVertex{.position = {(u - 0.5f) * size.x, 0, (0.5f - v) * size.y}, .uv = {u, v}};
  };
  auto& renderer = object().Require<MeshRenderer>();
  renderer.mesh = std::make_shared<Mesh>();
  // The size is read only here, so changing it later does not reshape the mesh.
  renderer.mesh->Set(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                     std::array{0u, 1u, 2u, 0u, 2u, 3u});
  renderer.shadows = false;
}

}  // namespace engine
