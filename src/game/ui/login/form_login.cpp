/*
 * Leads the player from the start screen through loading to the lobby. LOGIN_STEP carries the
 * number of the step just finished, and FormLogin answers by showing the next one. LoginLoading
 * fills its bar over time and then reports its own step, but the login form goes away only when
 * FIRSTINITUATION arrives.
 */
#include "game/ui/login/form_login.h"

#include "engine/base/clock.h"
#include "engine/scene/reference.h"
#include "engine/storage/save_file.h"
#include "game/core/profile/module_manager.h"
#include "game/core/sound_util.h"
#include "game/platform/login_util.h"
#include "game/platform/platform_settings.h"
#include "game/ui/overlays/dialogs.h"

namespace tarsk {
namespace {

constexpr int kLoadingStep = 1;
constexpr float kFullBar = 100;

}  // namespace

void FormLogin::DeclareFields(Fields& f) { f("stepList", stepList); }

void FormLogin::OnStart() {
  EventUtil::AddListener(EmEvent::LOGIN_STEP, this, &FormLogin::OnStep);
  EventUtil::AddListener(EmEvent::FIRSTINITUATION, this, &FormLogin::OnModuleComplete);
  for (size_t i = 0; i < stepList.size(); ++i) SetShown(stepList[i], i == 0);
  SoundUtil::Play(&SoundUtil::bgmMainMenu);
}

// With two steps, done = 0 hides step 0, shows step 1 and, as that is the last, opens the lobby.
// done = 1 makes next 2, which is past the end, so nothing changes and the loading step stays up
// until OnModuleComplete.
void FormLogin::OnStep(const EventArgs& args) {
  const int done = args.Get<int>(0);
  if (done == 0) SetShown(stepList.at(0), false);
  const size_t next = static_cast<size_t>(done) + 1;
  if (next >= stepList.size()) return;
  SetShown(stepList[next], true);
  // The lobby is opened while the last step is still up, so it is already active when the login
  // form hides.
  if (next + 1 == stepList.size()) controller->LobbyActive();
}

void FormLogin::OnModuleComplete() {
  SetShown(stepList.at(kLoadingStep), false);
  Hide();
  SetShown(controller->topGo, true);
  RequestGuide(GuideType::gameStart);
}

void LoginStart::DeclareFields(Fields& f) {
  f("txtVer", txtVer)("btnStart", btnStart)("privateToogle", privateToogle);
  f("privatePolice", privatePolice)("isChoose", isChoose);
}

void LoginStart::OnStart() {
  BindWhileShown(btnStart, &LoginStart::OnClick);
  Bind(privateToogle, &LoginStart::OntoggleConfirm);
  Bind(privatePolice, &LoginStart::OnOpenPolicy);
  SetShown(isChoose, true);
}

void LoginStart::OnClick() {
  // The tick's active flag is the condition for logging in; without it the player gets a tip and
  // no login starts.
  if (!isChoose->activeSelf()) {
    return ShowCentreTip("请先同意隐私协议！\n<small>Accept the privacy policy first</small>");
  }
  EventUtil::DispatchEvent(EmEvent::GETPHONEAUTHORIZE);
  LoginUtil::Ins()->StartLogin(EmLoginType::TAPTAP);
}

void LoginStart::OntoggleConfirm() {
  if (!isChoose) return;
  isChoose->SetActive(!isChoose->activeSelf());
  RecordPolicyConsent();
}

void LoginStart::OnOpenPolicy() { OpenPrivacyPolicy(); }

void LoginLoading::DeclareFields(Fields& f) {
  f("txtPercent", txtPercent)("txtLoad", txtLoad)("imgLoading", imgLoading);
  f("planeInScene", planeInScene)("planeRock", planeRock)("circleRoot", circleRoot);
  f("gameStart", gameStart)("speed", speed);
}

// Resets and draws the bar at once, so a second showing does not begin with the old figure.
void LoginLoading::OnEnable() {
  curValue = 0;
  ShowProgress();
  SetShown(planeRock, true);
  SetShown(planeInScene, true);
}

void LoginLoading::OnFrame() {
  curValue += DeltaTime() * speed;
  // Progress is drawn only below 100, so the text ends at "99%" at most. With a speed of 50 the
  // bar takes two seconds.
  if (curValue < kFullBar) return ShowProgress();
  EventUtil::DispatchEvent(EmEvent::LOGIN_STEP, kLoadingStep);
}

void LoginLoading::ShowProgress() {
  // The text drops the fraction but the bar keeps it: 42.7 gives "42%" and a fill of 0.427.
  txtPercent->SetText(std::to_string(static_cast<int>(curValue)) + "%");
  imgLoading->fillAmount = curValue / kFullBar;
}

void RecordPolicyConsent() {
  Service<Preferences>().SetInt("policy", 1);
  Service<Preferences>().Save();
}

}  // namespace tarsk
