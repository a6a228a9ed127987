/*
 * Finds where an animated joint stands at a given moment, and looks up clips and joints by name.
 * Sampling blends position, rotation and scale apart, each from its own keyframes, and takes the
 * rest pose for whichever has none.
 */
#include "engine/assets/model.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

template <class T>
T ValueAt(const Keyframes<T>& keys, float seconds, const T& fallback) {
  if (keys.times.empty()) return fallback;
  // The first key later than `seconds`, so keys of equal time never become a zero divisor. With
  // times 0, 1 and 3, second 2 gives next = 2 and a blend of (2 - 1) / (3 - 1) = 0.5.
  const size_t next = std::ranges::upper_bound(keys.times, seconds) - keys.times.begin();
  if (next == 0) return keys.values.front();
  if (next == keys.times.size()) return keys.values.back();
  const float begin = keys.times[next - 1];
  return Lerp(keys.values[next - 1], keys.values[next],
              (seconds - begin) / (keys.times[next] - begin));
}

}  // namespace

JointPose Lerp(const JointPose& from, const JointPose& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t),
          Lerp(from.scale, to.scale, t)};
}

JointPose AnimationClip::Sample(int joint, float seconds, const JointPose& rest) const {
  const JointMotion& motion = joints[joint];
  return {ValueAt(motion.position, seconds, rest.position),
          ValueAt(motion.rotation, seconds, rest.rotation),
          ValueAt(motion.scale, seconds, rest.scale)};
}

const AnimationClip* Model::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  // Points into `clips`, so it holds only until that list changes.
  return found == clips.end() ? nullptr : &*found;
}

std::optional<int> Model::FindJoint(std::string_view name) const {
  const auto found = std::ranges::find(joints, name, &Joint::name);
  if (found == joints.end()) return std::nullopt;
  return static_cast<int>(found - joints.begin());
}

void Model::Report(const std::string& problem) const {
  if (reported_.insert(problem).second) LogError("{}: {}", assetAddress(), problem);
}

}  // namespace engine
