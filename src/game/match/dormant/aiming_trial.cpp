/*
 * Tries out hitting a moving target. One key press gives the target a new random heading and makes
 * the shooter fire a little later; MeetingPoint predicts where ball and target meet, Fire launches
 * the ball that way, and the ball reports the hit by disabling its shooter.
 */
#include "game/match/dormant/aiming_trial.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/bodies.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/reference.h"

namespace tarsk {
namespace {

constexpr float kFiringDelay = 0.1f;
constexpr float kInLineAngle = 10;
constexpr float kSearchStep = 0.06f;
constexpr float kLongestFlight = 7;
constexpr Color kHitColor{0, 1, 0, 1};

bool IsTrialStarted() { return Service<Input>().key(Key::Space).pressed; }

}  // namespace

void VAttrB::OnFrame() {
  if (IsTrialStarted()) {
    velocity = AngleAxis(Service<Random>().Range(0.0f, 360.0f), kUp) * kForward * kSpeed;
  }
  object().SetPosition(object().position() + velocity * DeltaTime());
}

void VAttr::DeclareFields(Fields& f) { f("target", target)("ball", ball); }

void VAttr::OnFrame() {
  // Both behaviours react to the same key press, so the delay lets the target take its new
  // velocity before the shot is aimed, whichever of them runs first.
  if (IsTrialStarted()) CallAfter(kFiringDelay, [this] { Fire(); });
}

Vec3 VAttr::MeetingPoint() const {
  const Vec3 start = target->object().position();
  const Vec3 way = start - object().position();
  const auto after = [&](float seconds) { return start + target->velocity * seconds; };

  const float angle = AngleBetween(way, target->velocity);
  // The target runs almost straight away, so the gap closes at 5 - 3 = 2 units a second: 4 units
  // take 2 seconds. Coming head-on, it closes at 8, and they take half a second.
  if (angle < kInLineAngle) return after(glm::length(way) / (kShotSpeed - VAttrB::kSpeed));
  if (180 - angle < kInLineAngle) return after(glm::length(way) / (kShotSpeed + VAttrB::kSpeed));

  float seconds = 0;
  // Tries later and later times until the ball could have covered the distance to the predicted
  // point. If none is found in about 7 seconds, the last point tried is used all the same.
  while (seconds < kLongestFlight &&
         glm::distance(after(seconds), object().position()) > kShotSpeed * seconds) {
    seconds += kSearchStep;
  }
  return after(seconds);
}

void VAttr::Fire() {
  if (!target || !ball) return;
  SceneObject& shot = ball->Instantiate();
  shot.SetPosition(object().position());
  shot.Require<Ball>().shooter = this;
  shot.Require<RigidBody>().velocity =
      Normalized(MeetingPoint() - object().position()) * kShotSpeed;
}

void Ball::OnTriggerEnter(Collider& other) {
  if (!other.object().Get<VAttrB>()) return;
  if (shooter) shooter->SetEnabled(false);
  if (auto* renderer = other.object().Get<MeshRenderer>()) renderer->material.tint = kHitColor;
}

}  // namespace tarsk
