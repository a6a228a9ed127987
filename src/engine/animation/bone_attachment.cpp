/*
 * Works out where a joint lies in its model by walking from the joint up to the root, and puts the
 * object there. OnEnable looks for the model and reports what is missing, once; Follow makes the
 * same checks silently and leaves the object where it is when one fails.
 */
#include "engine/animation/bone_attachment.h"

#include "engine/animation/animation_system.h"
#include "engine/base/log.h"
#include "engine/scene/reference.h"

namespace engine {

void BoneAttachment::DeclareFields(Fields& f) { f("model", model)("joint", joint); }

void BoneAttachment::OnEnable() {
  Service<AnimationSystem>().attachments.Add(this);
  // The search starts at the parent, so a renderer on the object itself is not chosen.
  if (!model && object().parent()) model = object().parent()->GetInParents<MeshRenderer>();
  if (!model || !model->model) {
    LogError("\"{}\" finds no model whose joint \"{}\" it could follow", object().name, joint);
  } else if (!model->model->FindJoint(joint)) {
    model->model->Report(
        fmt::format("there is no joint \"{}\" for \"{}\" to follow", joint, object().name));
  }
}

void BoneAttachment::OnDisable() { Service<AnimationSystem>().attachments.Remove(this); }

void BoneAttachment::Follow() {
  if (!model || !model->model) return;
  const Model& shown = *model->model;
  const std::optional<int> followed = shown.FindJoint(joint);
  if (!followed) return;

  Vec3 position(0);
  Quat rotation;
  float size = 1;
  // Each turn carries the result into the space of the next joint up, until a negative parent ends
  // the chain. Without rotation, a position of (1, 0, 0) under a pose of scale 2 at (0, 3, 0)
  // becomes (2, 3, 0).
  for (int i = *followed; i >= 0; i = shown.joints[i].parent) {
    const JointPose pose = model->pose ? model->pose->PoseOf(shown, i) : shown.joints[i].rest;
    position = pose.position + pose.rotation * (pose.scale * position);
    rotation = pose.rotation * rotation;
    // An uneven scale is averaged: (1, 1, 4) counts as 2.
    size *= (pose.scale.x + pose.scale.y + pose.scale.z) / 3;
  }
  object().SetLocalScale(Vec3(size));
  // For a direct child the model's space is its local space; anywhere else in the scene the result
  // must first go through the model's transform.
  if (object().parent() == &model->object()) {
    object().SetLocalPosition(position);
    object().SetLocalRotation(rotation);
  } else {
    object().SetPosition(model->object().TransformPoint(position));
    object().SetRotation(model->object().rotation() * rotation);
  }
}

}  // namespace engine
