/*
 * Shows the match clock, ends the match when it runs out, and handles pausing. Clock events reach
 * UpdateTimeCount, which redraws the time and finally calls EndMatch. Pausing sets the time scale
 * to 0, and every way out of the pause screen in this code goes through ResumeGame, which sets it
 * back to 1.
 */
#include "game/ui/match/ui_form_in_game.h"

#include "engine/base/clock.h"
#include "engine/scene/reference.h"
#include "game/battle/input/controls.h"
#include "game/core/lookups.h"
#include "game/core/sound_util.h"
#include "game/ui/overlays/dialogs.h"
#include "game/ui/requests.h"

namespace tarsk {
namespace {

constexpr int kCountdownSeconds = 3;
constexpr Vec3 kTimerPunch{1.2f, 1.2f, 0};
constexpr float kTimerPunchSeconds = 0.5f;
constexpr int kTimerVibrato = 5;

// The sound waits for the half-second punch to finish.
void SoundCountdown(SceneObject& timer, int remaining) {
  Animate(timer)
      .PunchScale(timer, kTimerPunch, kTimerPunchSeconds, kTimerVibrato, 1)
      .OnComplete([remaining] {
        SoundUtil::Play(remaining > 0 ? &SoundUtil::sfxBattleCountdown
                                      : &SoundUtil::sfxBattleTimeUp);
      });
}

}  // namespace

void UIFormInGame::DeclareFields(Fields& f) {
  f("killNumberListPlaceHolder", killNumberListPlaceHolder);
  f("killListPlaceHolder", killListPlaceHolder)("BroadCastNode", BroadCastNode);
  f("restAliveActor", restAliveActor)("pauseGame", pauseGame)("timerText", timerText);
  f("totalTime", totalTime);
}

void UIFormInGame::OnEnable() {
  killNumberList.clear();
  killPare.clear();
  nowTimeCount = totalTime;
  if (timerText) timerText->SetText(ClockText(nowTimeCount));
  ListenWhileShown(EmEvent::TIMESECONDUPDATE, &UIFormInGame::UpdateTimeCount);
  BindWhileShown(pauseGame, &UIFormInGame::PauseGame);
}

void UIFormInGame::OnDisable() {
  Form::OnDisable();
  if (killtween) killtween->Kill();
  nowTimeCount = totalTime;
}

void UIFormInGame::UpdateTimeCount(const EventArgs& args) {
  if (!timerText) return;
  // nowTimeCount keeps the full length and the event's number is taken from it afresh, so a
  // skipped event adds no error. With 30, an event of 27 leaves 3 and starts the countdown sounds,
  // 30 shows zero with the time-up sound, and 31 gives -1 and ends the match.
  const int remaining = nowTimeCount - args.Get<int>(0);
  timerText->SetText(ClockText(std::max(remaining, 0)));
  if (remaining < 0) return EndMatch();
  if (remaining <= kCountdownSeconds) SoundCountdown(timerText->object(), remaining);
}

void UIFormInGame::EndMatch() {
  World().game().CreateEntity().AddTimeCaculate(0);
  RequestMatchEnd();
  // The health value becomes the result view's second argument. Without a player that has health,
  // no result view is opened.
  if (const GameEntity* player = FindPlayer(); player && player->hasHealth()) {
    EventUtil::DispatchEvent(EmEvent::OPENUIVIWBYENUM, UItypeEn::ResultView,
                             player->health().value);
  }
  // This close event also releases a pause screen that is still up, through
  // FormSuspend::OnCloseUIView.
  EventUtil::DispatchEvent(EmEvent::CLOSEUIVIWBYENUM, UItypeEn::inGameView);
  SetJoystickShown(false);
}

void UIFormInGame::PauseGame() {
  Service<Clock>().SetTimeScale(0);
  EventUtil::DispatchEvent(EmEvent::OPENUIVIWBYENUM, UItypeEn::pauseView);
}

void FormSuspend::DeclareFields(Fields& f) { f("resumeGame", resumeGame)("gameOver", gameOver); }

void FormSuspend::OnEnable() {
  BindWhileShown(resumeGame, &FormSuspend::ResumeGame);
  BindWhileShown(gameOver, &FormSuspend::Gameover);
  ListenWhileShown(EmEvent::CLOSEUIVIWBYENUM, &FormSuspend::OnCloseUIView);
}

// What was under way when the tap came is still handled beneath this screen: a match can end there.
void FormSuspend::OnCloseUIView(const EventArgs& args) {
  const UItypeEn* view = args.Find<UItypeEn>(0);
  if (view && *view == UItypeEn::inGameView) ResumeGame();
}

void FormSuspend::ResumeGame() {
  Hide();
  Service<Clock>().SetTimeScale(1);
}

void FormSuspend::Gameover() {
  // The clock stays stopped while the question is open. Giving up leads straight to the lobby,
  // with no result view.
  Confirm("是否放弃本局游戏？\n<small>Give up this match?</small>", *this, [this] {
    RequestMatchEnd();
    ResumeGame();
    EventUtil::DispatchEvent(EmEvent::OPENUIVIWBYENUM, UItypeEn::LobbyView);
    EventUtil::DispatchEvent(EmEvent::CLOSEUIVIWBYENUM, UItypeEn::inGameView);
    RequestPlayerForLobby();
  });
}

}  // namespace tarsk
