#pragma once

#include "engine/base/type_registry.h"
#include "engine/base/walk_list.h"

namespace engine {

class Animator;
class BoneAttachment;

// Advances the running animators, then moves what is attached to their joints.
struct AnimationSystem {
  void Step(float seconds);

  WalkList<Animator> animators;
  WalkList<BoneAttachment> attachments;
};

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace engine
