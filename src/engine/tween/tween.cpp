/*
 * Runs queued steps one after another, each turning elapsed time into a progress that its function
 * applies. The builder methods only append steps or set options; nothing moves until
 * Tweens::Advance hands a running tween its share of the frame. Tweens owns the tweens and erases
 * those no longer running at the end of that walk, so killing one from a callback does not disturb
 * it.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.7f;
constexpr int kFewestSwings = 2;

float EasedProgress(Ease ease, float progress) {
  const float rest = 1 - progress;
  if (ease == Ease::kOutQuad) return 1 - rest * rest;
  // Goes past the end and comes back: progress 0.5 gives 1 - 0.25 * (2.7 * 0.5 - 1.7) = 1.0875,
  // while 0 and 1 still map to 0 and 1.
  if (ease == Ease::kOutBack) return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
  return progress;
}

Vec3 PositionOf(const SceneObject& object) { return object.position(); }
Vec3 ScaleOf(const SceneObject& object) { return object.localScale(); }

auto Towards(const Vec3& end) {
  // The end is captured by value, as the step outlives the caller's argument. The start comes in
  // with each call, since it is unknown until the step begins.
  return [end](float progress, const Vec3& start) { return glm::mix(start, end, progress); };
}

}  // namespace

Tween& Tween::Vary(float from, float to, float seconds, std::function<void(float)> set) {
  steps_.push_back({seconds, [from, to, set = std::move(set)](float progress, const Vec3&) {
                      set(glm::mix(from, to, progress));
                    }});
  return *this;
}

Tween& Tween::MoveTo(SceneObject& object, const Vec3& worldPosition, float seconds) {
  return Change(object, PositionOf, &SceneObject::SetPosition, seconds, Towards(worldPosition));
}

Tween& Tween::ScaleTo(SceneObject& object, const Vec3& localScale, float seconds) {
  return Change(object, ScaleOf, &SceneObject::SetLocalScale, seconds, Towards(localScale));
}

Tween& Tween::PunchScale(SceneObject& object, const Vec3& punch, float seconds, int vibrato,
                         float elasticity) {
  // Counts half waves: 0.5 seconds at vibrato 10 give 5, alternately along the punch and against
  // it. The first peaks at progress 0.1 with 0.9 of the punch.
  const float swings = std::max<float>(kFewestSwings, std::round(seconds * float(vibrato)));
  const auto scaleAt = [=](float progress, const Vec3& start) {
    const float swing = std::sin(kPi * swings * progress) * (1 - progress);
    // Elasticity scales only the swings against the punch; at 0 they vanish. The fade reaches 0 at
    // progress 1, so the scale ends where it started.
    return start + punch * (swing > 0 ? swing : swing * Clamp01(elasticity));
  };
  return Change(object, ScaleOf, &SceneObject::SetLocalScale, seconds, scaleAt)
      .Eased(Ease::kLinear);
}

Tween& Tween::Change(SceneObject& object, Getter get, Setter set, float seconds,
                     std::function<Vec3(float, const Vec3&)> valueAt) {
  // The object may be destroyed before the step is over; the step then changes nothing but still
  // takes its time.
  const Handle<SceneObject> target = &object;
  steps_.push_back({seconds,
                    [target, set, valueAt = std::move(valueAt)](float progress, const Vec3& start) {
                      if (target) (*target.*set)(valueAt(progress, start));
                    },
                    [target, get] { return target ? get(*target) : Vec3(0); }});
  return *this;
}

Tween& Tween::Wait(float seconds) {
  return Vary(0, 0, seconds, [](float) {});
}

Tween& Tween::Call(std::function<void()> call) {
  // A step of no length ends the first time it is played, so the call runs once in each loop.
  return Vary(0, 0, 0, [call = std::move(call)](float) { call(); });
}

Tween& Tween::Eased(Ease ease) {
  if (steps_.empty()) Fail("a tween has no step to ease");
  steps_.back().ease = ease;
  return *this;
}

Tween& Tween::Loop(int times) {
  loopsLeft_ = times;
  return *this;
}

Tween& Tween::IgnoreTimeScale() {
  ignoresTimeScale_ = true;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  onComplete_ = std::move(call);
  return *this;
}

// What is left of a frame after one step goes to the next, so the whole keeps its length.
void Tween::Advance(float seconds) {
  elapsed_ += seconds;
  for (; loopsLeft_ > 0; --loopsLeft_, step_ = 0) {
    for (; step_ < steps_.size(); ++step_) {
      // The step itself may have killed the tween, so running() is asked again before the next
      // one.
      if (!PlayStep() || !running()) return;
    }
  }
  // Comes before the callback, because an error thrown there would otherwise skip it and leave the
  // tween to complete again.
  Expire();
  if (onComplete_) onComplete_();
}

// Says whether the step has ended.
bool Tween::PlayStep() {
  const Step& step = steps_[step_];
  // Read when the step begins and not when it was queued, so that it starts from where the steps
  // before it left the object.
  if (!stepBegun_ && step.origin) origin_ = step.origin();
  const bool ends = elapsed_ >= step.seconds;
  // The end is exactly 1, with no rounding from the easing, and a step of 0 seconds never reaches
  // the division.
  const float progress = ends ? 1 : EasedProgress(step.ease, elapsed_ / step.seconds);
  stepBegun_ = !ends;
  // With steps of 0.3 and 0.5 seconds, a first frame of 0.4 ends one and leaves 0.1, which puts
  // the other at 0.2 before easing.
  if (ends) elapsed_ -= step.seconds;
  RunLoggingErrors([&] { step.apply(progress, origin_); });
  return ends;
}

Tween& Tweens::Start(const Tracked& owner) {
  return *tweens_.emplace_back(std::make_unique<Tween>(owner));
}

void Tweens::KillAllOf(const Tracked& owner) {
  for (const auto& tween : tweens_) {
    if (tween->owner_ == owner.lifetime()) tween->Kill();
  }
}

void Tweens::Advance() {
  const auto& clock = Service<Clock>();
  // Callbacks may start tweens, which can move the vector's storage but not the tweens it points
  // to. New ones wait for the next call.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    const float seconds = tween.ignoresTimeScale_ ? clock.unscaledDeltaTime() : clock.deltaTime();
    if (seconds > 0 && tween.running()) RunLoggingErrors([&] { tween.Advance(seconds); });
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->running(); });
}

Tween& Animate(const Tracked& owner) { return Service<Tweens>().Start(owner); }

void KillTweens(const Tracked& owner) { Service<Tweens>().KillAllOf(owner); }

}  // namespace engine
