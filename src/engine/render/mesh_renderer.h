#pragma once

#include <span>

#include "engine/assets/model.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Poses a skeleton when it is about to be drawn.
class PoseSource {
 public:
  // Gives each joint of the model its placement within its parent.
  virtual JointPose PoseOf(const Model& model, int joint) const = 0;

 protected:
  ~PoseSource() = default;
};

// Draws a model, or a mesh made in code, at its object.
class MeshRenderer : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  std::shared_ptr<Model> model;
  // Drawn in place of the model when it is set.
  std::shared_ptr<Mesh> mesh;
  // Without a picture of its own, it shows the model's.
  Material material;
  // Whether it casts a shadow on the ground; only an opaque one can.
  bool shadows = true;
  // Without one, a model that has a skeleton stands in its rest pose.
  Handle<PoseSource> pose;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Gives the MeshRenderer of its object a flat rectangle that faces up, with the top of its picture
// towards z: for water, ground marks and whatever a shader draws.
class GroundQuad : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  Vec2 size{1, 1};

 protected:
  void OnCreate() override;
};

}  // namespace engine
