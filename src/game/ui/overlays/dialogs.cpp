/*
 * Runs the shared confirmation dialog and the centre tip. Confirm and ShowCentreTip are the short
 * ways in, and both work on the current instance of their form. A button press plays its sound and
 * then goes through CloseWith, which hides the dialog before answering.
 */
#include "game/ui/overlays/dialogs.h"

#include "engine/scene/reference.h"
#include "game/core/sound_util.h"

namespace tarsk {
namespace {

constexpr float kTipSeconds = 2;

}  // namespace

void UIAlert::DeclareFields(Fields& f) {
  f("content", content)("okBtn", okBtn)("cancelBtn", cancelBtn);
  f("okText", okText)("cancelText", cancelText);
}

void UIAlert::OnStart() {
  Bind(okBtn, &UIAlert::OnOk);
  Bind(cancelBtn, &UIAlert::OnCancel);
  Hide();
}

void UIAlert::Show(std::string_view text, AlertHandler onOk, AlertHandler onCancel,
                   std::string_view okLabel, std::string_view cancelLabel) {
  content->SetText(text);
  okCall = std::move(onOk);
  cancelCall = std::move(onCancel);
  okText->SetText(okLabel);
  cancelText->SetText(cancelLabel);
  object().SetActive(true);
}

void UIAlert::OnOk() {
  SoundUtil::Play(&SoundUtil::sfxUIConfirm);
  CloseWith(okCall);
}

void UIAlert::OnCancel() {
  SoundUtil::Play(&SoundUtil::sfxUICancel);
  CloseWith(cancelCall);
}

// The answer is taken out first, since it may ask the next question.
void UIAlert::CloseWith(AlertHandler& kept) {
  const AlertHandler answer = std::exchange(kept, nullptr);
  Hide();
  // Confirm passes no cancel handler, so an empty answer is normal. The handler not chosen stays
  // until the next Show replaces it.
  if (answer) answer();
}

void FormTipsShow::DeclareFields(Fields& f) { f("textShow", textShow); }

void FormTipsShow::ShowText(std::string_view text) {
  // Stops the previous tip's tween first, or its end would hide the new text early.
  Reset();
  textShow->SetText(text);
  SetShown(textShow, true);
  // Scaling from 1 to 1 changes nothing visible; the tween serves as a two-second timer.
  scaleTween = &Animate(*this).ScaleTo(textShow->object(), Vec3(1), kTipSeconds);
  scaleTween->OnComplete([this] { SetShown(textShow, false); });
}

void FormTipsShow::Reset() {
  textShow->object().SetLocalScale(Vec3(1));
  if (scaleTween) scaleTween->Kill();
}

void Confirm(std::string_view question, const Tracked& asker, UIAlert::AlertHandler onOk) {
  const auto answer = [life = asker.lifetime(), onOk = std::move(onOk)] {
    if (life.alive()) onOk();
  };
  UIAlert::Ins()->Show(question, answer, nullptr, "确定", "取消");
}

void ShowCentreTip(std::string_view text) {
  // With no tip form present, the message is dropped.
  if (const auto tip = FormTipsShow::ins()) tip->ShowText(text);
}

}  // namespace tarsk
