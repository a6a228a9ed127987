/*
 * Keeps the gold and diamond figures current and shows short toasts. Resource events lead to
 * UpdateRes, which reads the amount from the profile. A toast moves from poolTips to useTips in
 * ShowTips, plays its animation, and comes back through Close and Revert.
 */
#include "game/ui/overlays/ui_top.h"

#include "engine/assets/template.h"
#include "engine/scene/reference.h"
#include "game/core/profile/module_manager.h"

namespace tarsk {
namespace {

constexpr Vec3 kFirstScale{0.3f, 0.3f, 1};
constexpr Vec3 kLargestScale{1.1f, 1.1f, 1};
constexpr float kGrowSeconds = 0.25f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kStaySeconds = 1.2f;
constexpr float kFadeSeconds = 0.5f;
// A faded toast stays in place this long before it goes back to its pool.
constexpr float kLingerSeconds = 0.5f;
constexpr size_t kToastsKept = 2;

}  // namespace

void UINotice::DeclareFields(Fields& f) { f("cg", cg)("txt", txt); }

void UINotice::SetText(const std::string& text, int posY) {
  txt->SetText(text);
  object().SetActive(true);
  object().Require<Rect>().SetAnchoredPosition(Vec2(0, posY));
  object().SetLocalScale(kFirstScale);
  const auto setAlpha = [this](float alpha) { cg->alpha = alpha; };
  setAlpha(0);
  // Runs alongside the sequence below. It ends at 0.5 s, well before the fade-out begins at 0.25 +
  // 0.1 + 1.2 = 1.55 s, so the two do not both write alpha. The toast closes at 2.55 s.
  Animate(*this).Vary(0, 1, kFadeSeconds, setAlpha);
  m_sq = &Animate(*this)
              .ScaleTo(object(), kLargestScale, kGrowSeconds)
              .ScaleTo(object(), Vec3(1), kSettleSeconds)
              .Wait(kStaySeconds)
              .Vary(1, 0, kFadeSeconds, setAlpha)
              .Wait(kLingerSeconds)
              .OnComplete([this] { Close(); });
}

void UINotice::Close() {
  // ForceClose can come in mid-animation; a sequence left running would close the toast again
  // later.
  if (m_sq) m_sq->Kill();
  object().SetActive(false);
  UITop::Ins()->Revert(*this);
}

void UITop::DeclareFields(Fields& f) {
  f("goldText", goldText)("goldImage", goldImage)("diaText", diaText)("btnRank", btnRank);
  f("btnSet", btnSet)("controller", controller)("TipsPerfab", TipsPerfab);
}

void UITop::OnStart() {
  Current<UITop>() = this;
  Current<ITipDisplay>() = this;
  // Unlike the button bindings in OnEnable, these listeners are not tied to the form being shown.
  EventUtil::AddListener(EmEvent::RES_CHANGE, this, &UITop::OnResChange);
  EventUtil::AddListener(EmEvent::MODULE_COMPLETE, this, &UITop::OnModuleComplete);
}

void UITop::OnEnable() {
  BindWhileShown(btnRank, &UITop::OnRankClick);
  BindWhileShown(btnSet, &UITop::OnSetClick);
}

void UITop::RegistListener() {
  btnRank->SetEnabled(true);
  btnSet->SetEnabled(true);
}

void UITop::OnModuleComplete() {
  UpdateRes(EmRes::Gold);
  UpdateRes(EmRes::Diamond);
}

void UITop::UpdateRes(EmRes type) {
  // Without this check, any other resource would be written into the diamond text.
  if (type != EmRes::Gold && type != EmRes::Diamond) return;
  (type == EmRes::Gold ? goldText : diaText)->SetText(std::to_string(Profile().GetResData(type)));
}

void UITop::ShowTips(const std::string& text) {
  // A toast is created only when none is free, so the pool grows to the largest number shown at
  // once.
  if (poolTips.empty()) {
    poolTips.emplace_back(&TipsPerfab->Instantiate(&object()).Require<UINotice>());
  }
  useTips.push_back(poolTips.front());
  poolTips.pop_front();
  // The newest is drawn over the others.
  useTips.back()->object().SetParent(&object(), false);
  useTips.back()->SetText(text, 0);
}

// Close takes the toast out of useTips through Revert, which is what ends the loop: with five
// showing, the three oldest go.
void UITop::ForceClose() {
  while (useTips.size() > kToastsKept) useTips.front()->Close();
}

void UITop::Revert(UINotice& toast) {
  // Pools the toast only if it was in use, so a second Close cannot add it twice.
  if (std::erase(useTips, Handle<UINotice>(&toast)) > 0) poolTips.emplace_back(&toast);
}

}  // namespace tarsk
