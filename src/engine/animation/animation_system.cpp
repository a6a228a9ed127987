/*
 * Moves the animators first and the attachments second, so that an object on a joint is placed by
 * the pose of this step, not of the last one.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/animation/bone_attachment.h"

namespace engine {

void AnimationSystem::Step(float seconds) {
  animators.ForEach([&](Animator& animator) { animator.Step(seconds); });
  attachments.ForEach([](BoneAttachment& attachment) { attachment.Follow(); });
}

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Add<Animator>("Animator");
  types.Add<AnimatorController>("AnimatorController");
  types.Add<BoneAttachment>("BoneAttachment");
}

}  // namespace engine
