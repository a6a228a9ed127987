/*
 * Draws a frame by running each chosen camera through the mesh and sprite passes into one
 * FrameTarget. For each camera the view's uniforms are uploaded and the buffers cleared before
 * anything is drawn. The first camera's meshes and particles go into the world stage of the
 * target; its other sprites and all later cameras go into the interface stage.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/application.h"
#include "engine/base/services.h"
#include "engine/render/gl/frame_target.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/sprite_pass.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

void ClearFor(const Camera& camera) {
  const Color& color = camera.background;
  glClearColor(color.r, color.g, color.b, 1);
  // glClear obeys the depth mask, so a pass that left it off would keep the old depth.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
          (camera.clear == CameraClear::Color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

struct Renderer::Parts {
  // Leaves out the cameras whose work a later one would wipe.
  void ChooseCameras() {
    cameras.clear();
    for (const Camera* camera : Service<Stage>().cameras) {
      // Inserting after equal orders keeps such cameras in the Stage's sequence.
      cameras.insert(std::ranges::upper_bound(cameras, camera->order, {}, &Camera::order), camera);
    }
    const auto wipes = [](const Camera* camera) { return camera->clear == CameraClear::Color; };
    const auto last = std::find_if(cameras.rbegin(), cameras.rend(), wipes);
    // base() lies one past the camera found, so the last one that wipes is kept and becomes the
    // first. If A and C of A, B, C, D clear the colour, C and D remain.
    if (last != cameras.rend()) cameras.erase(cameras.begin(), last.base() - 1);
  }

  // Members are constructed in order, and both passes below are built from the statistics.
  RenderStatistics statistics;
  FrameTarget target;
  ViewUniforms viewUniforms;
  MeshPass meshes{statistics};
  SpritePass sprites{statistics};
  std::vector<const Camera*> cameras;
};

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw() {
  Parts& parts = *parts_;
  parts.statistics = {};
  parts.target.BeginWorld(Service<Application>().screenSize);
  parts.ChooseCameras();
  // Checking the front is enough: if any camera clears the colour, ChooseCameras has put one at
  // the front.
  if (parts.cameras.empty() || parts.cameras.front()->clear != CameraClear::Color) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  for (const Camera* camera : parts.cameras) {
    const View view(*camera);
    parts.viewUniforms.Set(view);
    ClearFor(*camera);
    parts.meshes.Draw(view);
    parts.sprites.DrawParticles(view);
    // The switch comes between the first camera's particles and its sources, and happens once a
    // frame.
    if (camera == parts.cameras.front()) parts.target.BeginInterface();
    parts.sprites.DrawSources(view);
  }
  // With no camera the loop did not switch, so the target still goes through both stages.
  if (parts.cameras.empty()) parts.target.BeginInterface();
  // After the last camera, so that what any of them used this frame counts as used.
  parts.meshes.ForgetUnused();
}

void Renderer::Present() { parts_->target.Present(); }

Picture Renderer::ReadFrame() { return parts_->target.Read(); }

const RenderStatistics& Renderer::statistics() const { return parts_->statistics; }

}  // namespace engine
