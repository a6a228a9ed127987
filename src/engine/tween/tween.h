#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace engine {

class SceneObject;

enum class Ease { kLinear, kOutQuad, kOutBack };

// Steps that run one after another on game time, until they end, are killed or lose their owner:
//   Animate(coin).MoveTo(coin, purse, 0.8f).Wait(0.1f).OnComplete(pay);
// A step on an object starts from where the object is when the step begins.
class Tween final : public Tracked {
 public:
  explicit Tween(const Tracked& owner) : owner_(owner.lifetime()) {}

  // Hands `set` the values from `from` to `to`: fades and fills are made of this.
  Tween& Vary(float from, float to, float seconds, std::function<void(float)> set);
  Tween& MoveTo(SceneObject& object, const Vec3& worldPosition, float seconds);
  Tween& ScaleTo(SceneObject& object, const Vec3& localScale, float seconds);
  // Swings the scale out by up to `punch` and back to where it was, `vibrato` swings a second.
  // `elasticity`, limited to [0, 1], is how far it may swing the opposite way.
  Tween& PunchScale(SceneObject& object, const Vec3& punch, float seconds, int vibrato,
                    float elasticity);
  Tween& Wait(float seconds);
  Tween& Call(std::function<void()> call);

  // For the step added last, in place of kOutQuad.
  Tween& Eased(Ease ease);
  // Plays all the steps that many times.
  Tween& Loop(int times);
  Tween& IgnoreTimeScale();
  // The tween has already ended when this is called.
  Tween& OnComplete(std::function<void()> call);

  // Stops where it is, without completing.
  void Kill() { Expire(); }

 private:
  friend class Tweens;

  struct Step {
    float seconds;
    // Gets the eased progress, and the value that `origin` gave when the step began.
    std::function<void(float, const Vec3&)> apply;
    std::function<Vec3()> origin = nullptr;
    Ease ease = Ease::kOutQuad;
  };
  using Getter = Vec3 (*)(const SceneObject&);
  using Setter = void (SceneObject::*)(const Vec3&);

  Tween& Change(SceneObject& object, Getter get, Setter set, float seconds,
                std::function<Vec3(float, const Vec3&)> valueAt);
  bool running() const { return lifetime().alive() && owner_.alive(); }
  void Advance(float seconds);
  bool PlayStep();

  Lifetime owner_;
  std::deque<Step> steps_;
  std::function<void()> onComplete_;
  size_t step_ = 0;
  bool stepBegun_ = false;
  Vec3 origin_{};
  float elapsed_ = 0;
  int loopsLeft_ = 1;
  bool ignoresTimeScale_ = false;
};

// Runs the tweens in the order they were made. One made during a pass starts with the next.
class Tweens {
 public:
  Tween& Start(const Tracked& owner);
  void KillAllOf(const Tracked& owner);
  void Advance();

 private:
  std::vector<std::unique_ptr<Tween>> tweens_;
};

// A new tween with no steps. Keep a Handle<Tween> to kill it later.
Tween& Animate(const Tracked& owner);
void KillTweens(const Tracked& owner);

}  // namespace engine
