/*
 * Handles the login choice, the verification step and the privacy policy as three forms that do
 * not call one another. The first works through LoginUtil, the second sends a LOGIN_STEP event,
 * and the third records consent or asks the application to quit.
 */
#include "game/ui/dormant/login_steps.h"

#include "engine/base/application.h"
#include "engine/scene/reference.h"
#include "game/platform/login_util.h"
#include "game/platform/platform_settings.h"
#include "game/ui/login/form_login.h"

namespace tarsk {
namespace {

constexpr float kAutoLoginDelay = 0.6f;
constexpr int kVerificationStep = 2;

}  // namespace

void LoginLogin::DeclareFields(Fields& f) {
  f("btnApple", btnApple)("btnPhone", btnPhone)("btnWeChat", btnWeChat)("btnQQ", btnQQ);
  f("btnCloseLogin", btnCloseLogin);
}

void LoginLogin::OnStart() {
  // Connects one platform's button and sets whether it is shown. The button for PC, which is
  // btnPhone, is connected but hidden.
  const auto offer = [this](const Handle<Button>& button, EmLoginType platform) {
    button->onClick.Connect(*this, [platform] { LoginUtil::Ins()->StartLogin(platform); });
    SetShown(button, platform != EmLoginType::PC);
  };
  offer(btnApple, EmLoginType::Apple);
  offer(btnPhone, EmLoginType::PC);
  offer(btnWeChat, EmLoginType::WeChat);
  offer(btnQQ, EmLoginType::QQ);
  CallAfter(kAutoLoginDelay, [] { LoginUtil::Ins()->AutoLogin(); });
}

void LoginVertify::DeclareFields(Fields& f) {
  f("inputNickName", inputNickName)("inputUserName", inputUserName)("inputUserCode", inputUserCode);
  f("btnVertify", btnVertify)("btnCloseVerify", btnCloseVerify);
}

void LoginVertify::OnVertify() { EventUtil::DispatchEvent(EmEvent::LOGIN_STEP, kVerificationStep); }

void FormPolicy::DeclareFields(Fields& f) {
  f("btnClose", btnClose)("btnAccept", btnAccept)("btnRefuse", btnRefuse);
  f("privateText", privateText);
}

void FormPolicy::OnStart() {
  Bind(btnClose, &FormPolicy::Hide);
  Bind(btnAccept, &FormPolicy::OnAccept);
  Bind(btnRefuse, &FormPolicy::OnRefuse);
  // The action is shared by all UIText objects, so this replaces the one set before, and a click
  // on a link in another text opens the policy too.
  if (privateText) UIText::OnClickAction() = [](const std::string&) { OpenPrivacyPolicy(); };
}

void FormPolicy::OnAccept() {
  RecordPolicyConsent();
  Hide();
}

// Only raises a flag, and leaves the form on screen.
void FormPolicy::OnRefuse() { Service<Application>().quitRequested = true; }

}  // namespace tarsk
