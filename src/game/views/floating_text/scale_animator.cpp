/*
 * Plays a scale curve on an object with a linear tween over evenly spaced keys.
 */
#include "game/views/floating_text/scale_animator.h"

#include "engine/base/codecs.h"
#include "engine/tween/tween.h"

namespace tarsk {

float SampleCurve(std::span<const float> keys, float fraction) {
  if (keys.empty()) return 0;
  const size_t last = keys.size() - 1;
  // With three keys, a fraction of 0.75 gives place 1.5, halfway between keys 1 and 2. At 1 there
  // is no next key, so the last one is used twice.
  const float place = Clamp01(fraction) * static_cast<float>(last);
  const auto before = static_cast<size_t>(place);
  return Lerp(keys[before], keys[std::min(before + 1, last)], place - static_cast<float>(before));
}

void ScaleAnimator::DeclareFields(Fields& f) { f("curves", curves)("seconds", seconds); }

void ScaleAnimator::SetState(int state) {
  state_ = state;
  KillTweens(*this);
  if (state < 1 || state > std::ssize(curves)) return;
  const auto scale = [this](float fraction) {
    object().SetLocalScale(Vec3(SampleCurve(curves[state_ - 1], fraction)));
  };
  // Applies the first key at once, without waiting for the tween's first step.
  scale(0);
  Animate(*this).Vary(0, 1, seconds, scale).Eased(Ease::kLinear);
}

}  // namespace tarsk
