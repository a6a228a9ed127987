/*
 * Computes the whole local pose from the time since the object was enabled, so enabling it again
 * replays the swelling. Position, rotation and scale are overwritten each frame; an offset belongs
 * on the parent.
 */
#include "game/match/hover.h"

#include "engine/base/clock.h"
#include "engine/base/codecs.h"

namespace tarsk {
namespace {

constexpr float kSwellSeconds = 0.25f;
constexpr float kSmallestShare = 0.1f;

}  // namespace

void Hover::DeclareFields(Fields& f) { f("rise", rise)("sway", sway)("period", period); }

void Hover::OnEnable() {
  age_ = 0;
  Pose();
}

void Hover::OnFrame() {
  age_ += DeltaTime();
  Pose();
}

void Hover::Pose() {
  const float phase = period > 0 ? 2 * kPi * age_ / period : 0;
  object().SetLocalPosition(kUp * rise * std::sin(phase));
  // Half the phase makes one full sway last two periods of bobbing.
  object().SetLocalRotation(AngleAxis(sway * std::sin(phase / 2), kUp));
  object().SetLocalScale(Vec3(Lerp(kSmallestShare, 1.0f, Clamp01(age_ / kSwellSeconds))));
}

}  // namespace tarsk
