/*
 * Each enable kills old tweens, drops the scale to 0.85 and springs it to 1, unaffected by time
 * scale.
 */
#include "game/ui/pop_in.h"

#include "engine/tween/tween.h"

namespace tarsk {
namespace {

constexpr float kFirstScale = 0.85f;
constexpr float kSeconds = 0.22f;

}  // namespace

void PopIn::OnEnable() {
  KillTweens(*this);
  object().SetLocalScale(Vec3(kFirstScale));
  Animate(*this).ScaleTo(object(), Vec3(1), kSeconds).Eased(Ease::kOutBack).IgnoreTimeScale();
}

}  // namespace tarsk
