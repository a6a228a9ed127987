/*
 * Plays the states of a controller as a stack of layers, the last of which is the current state.
 * Once enabled, an animator is listed in the AnimationSystem and serves as the pose source of its
 * renderer. Step takes at most one transition, advances the layers and drops those hidden by a
 * fully faded one; PoseOf blends whatever layers are left when a pose is asked for. The stack
 * holds at least one layer at all times, and the calls to back() and front() depend on that.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/base/log.h"
#include "engine/scene/reference.h"

namespace engine {
namespace {

constexpr size_t kMostLayers = 4;
// Of a state that has no clip to play, or one of a single pose.
constexpr float kDefaultLength = 1;

}  // namespace

void Animator::DeclareFields(Fields& f) {
  f("controller", controller)("model", model)("speed", speed);
}

void Animator::CheckFields(const DataNode& node) {
  if (!controller) node.Fail("an animator needs a controller");
}

// Values run parallel to the controller's parameters, so an index from FindParameter fits both.
// They are all floats and start at 0.
void Animator::OnCreate() { values_.resize(controller->parameters.size()); }

void Animator::OnEnable() {
  Service<AnimationSystem>().animators.Add(this);
  if (!model) model = object().GetInChildren<MeshRenderer>();
  if (model) model->pose = this;
  // A missing clip is only reported: PoseOf passes over its layer, and LengthOf counts it as one
  // second.
  if (!model || !model->model) return;
  for (const auto& [name, state] : controller->states) {
    if (model->model->FindClip(state.clip)) continue;
    model->model->Report(
        fmt::format("there is no clip \"{}\" for {}", state.clip, controller->assetAddress()));
  }
}

void Animator::OnDisable() {
  Service<AnimationSystem>().animators.Remove(this);
  layers_.assign(1, Layer());
  std::ranges::fill(values_, 0);
}

// The type must match exactly: SetFloat on an Int parameter logs an error and stores nothing.
void Animator::Set(std::string_view name, ParameterType type, float value) {
  const std::optional<int> index = controller->FindParameter(name);
  if (!index || controller->parameterType(*index) != type) {
    return LogError("{}: there is no {} parameter \"{}\"", controller->assetAddress(),
                    EnumName(type), name);
  }
  values_.at(*index) = value;
}

float Animator::GetParameter(std::string_view name) const {
  const std::optional<int> index = controller->FindParameter(name);
  return index ? values_.at(*index) : 0;
}

// A fraction of 0.25 while a clip of 2 seconds is current gives a fade of 0.5 seconds.
void Animator::CrossFade(std::string_view state, float fraction) {
  CrossFadeInFixedTime(state, fraction * LengthOf(layers_.back().state));
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds) {
  const std::optional<int> index = controller->FindState(state);
  if (!index) return LogError("{}: there is no state \"{}\"", controller->assetAddress(), state);
  if (*index != layers_.back().state || !controller->state(*index).loop) Enter(*index, seconds);
}

void Animator::Enter(int state, float fadeSeconds) {
  // No fade means nothing below can show. It also keeps a zero fadeSeconds out of Step's division,
  // since this layer starts with its full weight.
  if (fadeSeconds <= 0) return layers_.assign(1, {.state = state});
  // A fifth layer pushes out the oldest. The next one becomes the front, which PoseOf shows whole
  // whatever its weight.
  if (layers_.size() == kMostLayers) layers_.erase(layers_.begin());
  layers_.push_back({.state = state, .weight = 0, .fadeSeconds = fadeSeconds});
}

float Animator::LengthOf(int state) const {
  const AnimationClip* clip =
      model && model->model ? model->model->FindClip(controller->state(state).clip) : nullptr;
  // Never 0, because Step divides by it.
  return clip && clip->length > 0 ? clip->length : kDefaultLength;
}

void Animator::Step(float seconds) {
  // Comes before the advance, so a state entered now already receives this step's time.
  TakeTransition();
  seconds *= speed;
  size_t firstShown = 0;
  for (size_t i = 0; i < layers_.size(); ++i) {
    Layer& layer = layers_[i];
    // Progress counts lengths, not seconds: 0.5 seconds at a state speed of 2 in a clip of 4
    // seconds adds 0.25.
    layer.progress += seconds * controller->state(layer.state).speed / LengthOf(layer.state);
    // Fades follow the animator's speed but not the state's, and go forward even when the speed is
    // negative. At speed 0 they stand still.
    if (layer.weight < 1) layer.weight += std::abs(seconds) / layer.fadeSeconds;
    if (layer.weight >= 1) firstShown = i;
  }
  layers_.erase(layers_.begin(), layers_.begin() + firstShown);
}

void Animator::TakeTransition() {
  const auto holds = [&](const AnimatorController::Condition& condition) {
    return condition.HoldsFor(values_[condition.parameter]);
  };
  for (const auto* transition : controller->ExitsOf(layers_.back().state)) {
    // The absolute value lets a state that plays backwards reach its exit time too.
    if (std::abs(normalizedTime()) < transition->exitTime) continue;
    // This holds for an empty list as well, so a transition without conditions waits for its exit
    // time alone.
    if (!std::ranges::all_of(transition->conditions, holds)) continue;
    // Triggers are cleared only here, once the transition is certain; one whose other conditions
    // fail leaves them set.
    for (const auto& condition : transition->conditions) {
      if (controller->parameterType(condition.parameter) == ParameterType::Trigger) {
        values_[condition.parameter] = 0;
      }
    }
    return Enter(transition->target, transition->fade);
  }
}

JointPose Animator::PoseOf(const Model& shown, int joint) const {
  const JointPose& rest = shown.joints[joint].rest;
  JointPose pose = rest;
  for (const Layer& layer : layers_) {
    const AnimatorController::State& state = controller->state(layer.state);
    const AnimationClip* clip = shown.FindClip(state.clip);
    if (!clip) continue;
    // A looping progress of 2.25 samples at 0.25 of the clip, and -0.25 at 0.75. Without looping,
    // Sample is given times beyond the end.
    const float progress = state.loop ? glm::fract(layer.progress) : layer.progress;
    const JointPose sampled = clip->Sample(joint, progress * clip->length, rest);
    // The front layer replaces the rest pose. If it has no clip, later layers blend over the rest
    // pose instead.
    pose = &layer == &layers_.front() ? sampled : Lerp(pose, sampled, layer.weight);
  }
  return pose;
}

}  // namespace engine
