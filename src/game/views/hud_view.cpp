/*
 * Drives the health number, health bar and stun display of a pooled view. Callers push values in,
 * and nothing here polls the entity. Since the object is reused, OnViewDisable undoes the punch
 * and refills the bar before the base class unlinks the entity.
 */
#include "game/views/hud_view.h"

#include "engine/canvas/image.h"
#include "engine/scene/reference.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

constexpr Vec3 kPunch{1.2f, 1.2f, 1};
constexpr float kPunchSeconds = 1;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 5;

}  // namespace

void HudView::DeclareFields(Fields& f) {
  f("dizziRoot", dizziRoot)("processBar", processBar)("process", process);
  f("dizzyIcon", dizzyIcon)("noneDizzyIcon", noneDizzyIcon);
  f("attriGroup", attriGroup)("timeLimitRoot", timeLimitRoot);
  f("bloodText", bloodText)("bloodUI", bloodUI);
}

void HudView::HudBloodChange(int blood, bool scaleAni) {
  if (!bloodText) return;
  bloodText->SetText(std::to_string(blood));
  if (!scaleAni) return;

  // A punch starts from the scale that it finds, so one on top of another would pile up.
  EndPunch();
  punch_ =
      &Animate(*this)
           .PunchScale(bloodText->object(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity)
           .OnComplete([this] { EndPunch(); });
}

void HudView::EndPunch() {
  if (punch_) punch_->Kill();
  // A punch cut short can leave the text at any scale, so the scale is set back to 1 by hand.
  if (bloodText) bloodText->object().SetLocalScale(Vec3(1));
}

void HudView::HudSetBloodActive(bool shown) { SetShown(bloodUI, shown); }

void HudView::FillHealthBar(float fraction) {
  const SceneObject* bar = object().Find("hp/hp");
  if (Image* filling = bar ? bar->Get<Image>() : nullptr) filling->fillAmount = fraction;
}

void HudView::DizzyShow() {
  SetShown(dizziRoot, true);
  // ShowStunned(true) hides the bar, so this prepares a full one for NoneDizzyCountdown to reveal.
  UpdateDizzyProcess(1);
  ShowStunned(true);
}

void HudView::NoneDizzyCountdown() { ShowStunned(false); }

void HudView::ShowStunned(bool stunned) {
  SetShown(dizzyIcon, stunned);
  SetShown(noneDizzyIcon, !stunned);
  if (processBar) processBar->object().SetActive(!stunned);
}

void HudView::UpdateDizzyProcess(float fraction) {
  // Measured from the full bar and not from the current filling, so calls do not compound: a width
  // of 100 at 0.25 gives 25.
  if (process && processBar) process->SetSize(processBar->size() * Vec2(fraction, 1));
}

void HudView::HideDizzy() { SetShown(dizziRoot, false); }

void HudView::OnViewDisable() {
  EndPunch();
  if (IsLinked()) FillHealthBar(1);
}

}  // namespace tarsk
