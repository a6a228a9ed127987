/*
 * Turns the stage's meshes and lines into sorted lists of items, then draws those lists in three
 * steps that each set their own blend, depth and culling state. Gathering rebuilds the lists for
 * each view and stores all skin matrices in one shared array, where a posed item keeps its range.
 * While drawing, an item may absorb later ones that look alike, and these are flagged so that the
 * loop passes over them. Items point into the stage's renderers, so they hold good just for the
 * draw that gathered them.
 */
#include "engine/render/gl/mesh_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

#include "engine/base/services.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

// Holds the mesh as its joints place it, since each vertex goes where a blend of them puts it.
Bounds PosedBounds(const Bounds& built, std::span<const Mat4> skin) {
  // A blended vertex lies between the points where its joints alone would put it, so a box around
  // every joint's copy of the built box holds it. The skin must not be empty, or low and high keep
  // their inverted starting values.
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high(-std::numeric_limits<float>::max());
  for (const Mat4& joint : skin) {
    for (int corner = 0; corner < 8; ++corner) {
      // The bits of the corner number choose the sides: corner 5 is binary 101, which gives +x, -y
      // and +z.
      const Vec3 side(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                      corner & 4 ? 0.5f : -0.5f);
      const Vec3 point = joint * Vec4(built.center + side * built.size, 1);
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  return {(low + high) / 2.0f, high - low};
}

// Stable, and unlike std::stable_sort it needs no memory.
template <class T, class Key>
void SortBy(std::vector<T>& items, Key key) {
  // An insertion sort: the items before `next` are in order, and the rotation slips `next` in
  // behind those with an equal key. Keys 1, 3, 2 become 1, 2, 3 when the 2 is rotated ahead of the
  // 3.
  for (auto next = items.begin(); next != items.end(); ++next) {
    std::rotate(std::ranges::upper_bound(items.begin(), next, key(*next), {}, key), next, next + 1);
  }
}

}  // namespace

void MeshPass::Draw(const View& view) {
  Gather(view);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  DrawSurfaces(opaque_, view);

  // Shadows and blended surfaces are still tested against the opaque depths but leave no depth of
  // their own, so they can't hide what is drawn after them.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  DrawShadows();

  glDisable(GL_CULL_FACE);
  // Colours are expected to be multiplied by their alpha already: the source is added whole to
  // what remains of the background.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DrawSurfaces(blended_, view);
}

void MeshPass::ForgetUnused() {
  meshes_.ForgetUnused();
  programs_.ForgetUnused();
}

void MeshPass::Gather(const View& view) {
  opaque_.clear();
  shadows_.clear();
  blended_.clear();
  joints_.clear();
  const auto& stage = Service<Stage>();
  for (const MeshRenderer* renderer : stage.meshes) {
    if (view.Sees(*renderer)) AddMesh(*renderer, view);
  }
  for (const LineRenderer* line : stage.lines) {
    // A line too short to have a usable direction is skipped. The others share `ribbon_`, which is
    // filled just before each is drawn.
    if (!view.Sees(*line) || line->Length() < kShortestDirection) continue;
    (line->material.blend == Blend::Opaque ? opaque_ : blended_)
        .push_back({&line->material, &line->material.picture, view.DepthOf(line->points.front()),
                    &ribbon_, line});
  }
  // The material's order outranks depth. Negating the depth in the second sort puts the farthest
  // first.
  SortBy(opaque_, [](const Item& item) { return std::pair(item.material->order, item.depth); });
  SortBy(blended_, [](const Item& item) { return std::pair(item.material->order, -item.depth); });
}

void MeshPass::AddMesh(const MeshRenderer& renderer, const View& view) {
  if (!renderer.mesh && !renderer.model) return;
  const std::shared_ptr<Mesh>& mesh = renderer.mesh ? renderer.mesh : renderer.model->mesh;
  // A skeleton that nothing poses stands in its rest pose, which its skin may not be built in.
  const bool isPosed = !renderer.mesh && !renderer.model->joints.empty();
  const size_t firstJoint = joints_.size();
  // The pose comes before the visibility test because the bounds depend on it. If nothing shows,
  // the matrices just added are dropped again.
  if (isPosed) AddPose(*renderer.model, renderer.pose.get());
  const bool isOpaque = renderer.material.blend == Blend::Opaque;
  const Bounds bounds = isPosed
                            ? PosedBounds(mesh->bounds(), std::span(joints_).subspan(firstJoint))
                            : mesh->bounds();
  const Mat4& place = renderer.object().worldMatrix();
  const bool shows = view.MayShow(bounds, place);
  // The shadow is tested on its own, since a mesh outside the view can still cast one into it.
  const bool shadowShows =
      renderer.shadows && isOpaque && view.MayShow(bounds, view.ontoGround * place);
  if (mesh->triangles().empty() || (!shows && !shadowShows)) {
    joints_.resize(firstJoint);
    return;
  }

  const bool showsModelPicture = !renderer.mesh && !renderer.material.picture;
  Item item{&renderer.material,
            showsModelPicture ? &renderer.model->picture : &renderer.material.picture,
            view.DepthOf(place * Vec4(bounds.center, 1)),
            &meshes_.Of(mesh),
            nullptr,
            place};
  // Reached just for what shows, so a hidden mesh costs no upload.
  item.mesh->Refresh(*mesh);
  if (isPosed) {
    item.firstJoint = firstJoint;
    item.jointCount = renderer.model->joints.size();
  }
  if (shows) (isOpaque ? opaque_ : blended_).push_back(item);
  // Shadows ignore the surface, and a null material lets DrawAlike group them by mesh alone.
  item.material = nullptr;
  if (shadowShows) shadows_.push_back(item);
}

// Parents must precede their children in the model, since a joint reads its parent's finished
// matrix. The inverse binds wait for a second loop, or children would inherit them: a joint 1
// under joint 0 ends as local0 * local1 * inverseBind1.
void MeshPass::AddPose(const Model& model, const PoseSource* pose) {
  const size_t first = joints_.size();
  for (int i = 0; i < std::ssize(model.joints); ++i) {
    const Mat4 local = (pose ? pose->PoseOf(model, i) : model.joints[i].rest).Matrix();
    const int parent = model.joints[i].parent;
    joints_.push_back(parent < 0 ? local : joints_[first + parent] * local);
  }
  for (size_t i = 0; i < model.joints.size(); ++i)
    joints_[first + i] *= model.joints[i].inverseBind;
}

void MeshPass::DrawSurfaces(std::vector<Item>& items, const View& view) {
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.isDrawn) continue;
    const Program* program = programs_.Use(*item.material, *item.picture, item.jointCount > 0);
    if (!program) continue;
    if (item.line) {
      ribbonVertices_.clear();
      ribbonTriangles_.clear();
      item.line->BuildRibbon(view.eye, ribbonVertices_, ribbonTriangles_);
      ribbon_.Upload(ribbonVertices_, ribbonTriangles_);
      glUniform1f(program->Uniform("uLength"), item.line->Length());
    }
    // Blended items must keep their far-to-near order and a ribbon holds one line at a time, so
    // both are drawn alone.
    const bool canShare = !item.line && item.material->blend == Blend::Opaque;
    DrawAlike(std::span(items).subspan(i, canShare ? std::dynamic_extent : 1), *program);
  }
}

// The stencil lets each pixel be darkened once, however many shadows fall on it.
void MeshPass::DrawShadows() {
  // Multiplies the background by the shadow's colour. With a factor of 0.6, two overlapping
  // shadows leave 0.6, not 0.36, because the first one to pass writes a 1 that stops the second.
  // Pixels must therefore start with the lowest stencil bit clear.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  for (size_t i = 0; i < shadows_.size(); ++i) {
    if (shadows_[i].isDrawn) continue;
    DrawAlike(std::span(shadows_).subspan(i), programs_.UseForShadow(shadows_[i].jointCount > 0));
  }
  glDisable(GL_STENCIL_TEST);
}

void MeshPass::DrawAlike(std::span<Item> items, const Program& program) {
  const Item& first = items.front();
  if (first.jointCount > 0) {
    glUniformMatrix4fv(program.Uniform("uJoints"), first.jointCount, GL_FALSE,
                       &joints_[first.firstJoint][0].x);
  }
  places_.assign(1, first.place);
  for (Item& item : items.subspan(1)) {
    // The program holds the joints of one item at a time, so a posed item on either side rules out
    // sharing.
    if (item.mesh != first.mesh || first.jointCount + item.jointCount > 0) continue;
    if (item.material && (*item.material != *first.material || *item.picture != *first.picture)) {
      continue;
    }
    item.isDrawn = true;
    places_.push_back(item.place);
  }
  first.mesh->Draw(places_);
  ++statistics_.drawCalls;
  // A mesh of 500 triangles at 3 places counts as 1500.
  statistics_.triangles += first.mesh->triangleCount() * std::ssize(places_);
}

}  // namespace engine
