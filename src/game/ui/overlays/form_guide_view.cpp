/*
 * Takes tutorial steps from request to finished record. PlayerGuideSystem filters out finished
 * steps and sends an open event, which leads the overlay to StartGuiding and there to a panel or a
 * highlight. A panel closes shortly after it is confirmed, a highlight once its press has been
 * passed on. Both end in OnDisable, which saves the step, clears the card and lets play resume.
 * _nowGuideConfig is the shared state: it is set while a step is on the card.
 */
#include "game/ui/overlays/form_guide_view.h"

#include "engine/base/clock.h"
#include "engine/scene/reference.h"
#include "game/battle/input/controls.h"
#include "game/core/lookups.h"
#include "game/core/pools/object_pool_util.h"
#include "game/core/profile/module_manager.h"
#include "game/core/upward_calls.h"
#include "game/ui/form_controller.h"

namespace tarsk {
namespace {

constexpr float kClosingSeconds = 0.5f;
// A press that begins this soon after a card appears was meant for the screen before it: the second
// click of a double click on "Play" lands on the card's button.
constexpr double kUnseenSeconds = 0.5;
constexpr Vec3 kFingerOffset{1, -2, 0};
constexpr Vec3 kFingerPunch{1.2f, 1.2f, 1};
constexpr float kFingerPunchSeconds = 1;
constexpr int kFingerVibrato = 2;
constexpr float kFingerElasticity = 5;
constexpr int kFingerPunches = 9999;

enum class Stage { kRequested, kShown };

// Both enums go out as plain integers, 0 for requested and 1 for shown, so reordering Stage would
// change what is recorded.
void RecordStep(GuideType step, Stage stage) {
  Service<IAnalytics>().RecordEvent(YouMengEvent::eventTutorial,
                                    {static_cast<int>(step), static_cast<int>(stage)});
}

bool IsShown(const Handle<SceneObject>& form) { return form && form->activeSelf(); }

// A highlight step leaves the game running even if its record has pauseGame set.
bool StopsTheGame(const GuideCongfig& record) { return record.pauseGame && !record.touchFlag; }

bool StopsTheGame(GuideType step) {
  const GuideCongfig* record = Config().playerGuideMsp.Find(static_cast<int>(step));
  return record && StopsTheGame(*record);
}

// Undoes only what the overlay stopped: not a match that is over, nor one the player has paused.
void ResumePlay() {
  const FormController* forms = FormController::Ins();
  if (!forms) return;
  if (IsShown(forms->formInGameView)) {
    SetJoystickShown(true);
    World().generic().ReplaceGameStatue(GameStatues::GameBegin);
  }
  if (!IsShown(forms->formPauseGame)) Service<Clock>().SetTimeScale(1);
}

}  // namespace

void FormGuideView::DeclareFields(Fields& f) {
  f("normalForm", normalForm)("touchGuideNode", touchGuideNode)("titleText", titleText);
  f("instruction", instruction)("instructImage", instructImage)("touchGuideBtn", touchGuideBtn);
  f("touchConfirm", touchConfirm)("fingerObj", fingerObj)("maskObj", maskObj);
  f("imagePlace", imagePlace);
}

void FormGuideView::OnEnable() {
  SetJoystickShown(false);
  BindWhileShown(touchGuideBtn, &FormGuideView::TouchGuiding);
  BindWhileShown(touchConfirm, &FormGuideView::ConfirmAndContinue);
}

void FormGuideView::OnDisable() {
  Form::OnDisable();
  // Must come before ClearStep, which resets the record that FinishStep reads.
  FinishStep();
  ClearStep();
  ResumePlay();
}

void FormGuideView::OnFrame() {
  if (!timeCountFlag) return;
  // Uses real time, since the game clock may be standing at 0 behind a panel.
  timeCount += Service<Clock>().unscaledDeltaTime();
  if (timeCount > kClosingSeconds) Hide();
}

void FormGuideView::StartGuiding(GuideType step) {
  const GuideCongfig* record = Config().playerGuideMsp.Find(static_cast<int>(step));
  if (!record) {
    // An overlay with nothing on it could never be closed.
    if (!_nowGuideConfig) Hide();
    return;
  }
  // A confirmed card still in its closing half second counts as finished when the next step takes
  // over. One that was not confirmed is replaced without being recorded.
  if (timeCountFlag) FinishStep();
  ClearStep();
  _nowGuideConfig = *record;
  shownAt_ = Service<Clock>().unscaledTime();
  RecordStep(step, Stage::kShown);
  SetShown(normalForm, !record->touchFlag);
  SetShown(touchGuideNode, record->touchFlag);
  record->touchFlag ? ShowHighlight() : ShowPanel();
}

void FormGuideView::ShowPanel() {
  titleText->SetText(_nowGuideConfig->title);
  instruction->SetText(_nowGuideConfig->instruction);
  picture_ = ObjectPoolUtil::GetPooledObject(_nowGuideConfig->imageAssetAddress);
  if (picture_ && imagePlace) {
    picture_->SetParent(imagePlace.get(), false);
    picture_->SetLocalPosition(Vec3(0));
    picture_->SetLocalScale(Vec3(1));
  }
  // The clock may already be at 0 from PlayerGuideSystem; the game status changes only here, once
  // the card is up.
  if (!StopsTheGame(*_nowGuideConfig)) return;
  Service<Clock>().SetTimeScale(0);
  World().generic().ReplaceGameStatue(GameStatues::GamePause);
}

void FormGuideView::ShowHighlight() {
  const SceneObject* target = FindTouchTarget();
  if (!target || !maskObj) return;
  maskObj->SetPosition(target->position());
  const Rect* area = target->Get<Rect>();
  if (Rect* mask = maskObj->Get<Rect>(); area && mask) {
    // The overlay's own button is laid over the target at the same size, so that the press reaches
    // TouchGuiding.
    mask->SetSize(area->size());
    touchGuideBtn->object().Require<Rect>().SetSize(area->size());
    touchGuideBtn->object().SetPosition(target->position());
  }
  fingerObj->SetPosition(target->position() + kFingerOffset);
  fingerObj->SetLocalScale(Vec3(1));
  fingerTween = &Animate(*this).PunchScale(*fingerObj, kFingerPunch, kFingerPunchSeconds,
                                           kFingerVibrato, kFingerElasticity);
  fingerTween->Loop(kFingerPunches);
}

SceneObject* FormGuideView::FindTouchTarget() const {
  // The path is looked up from the overlay's parent, so a target has to live beneath that node.
  if (!_nowGuideConfig || _nowGuideConfig->touchObj.empty()) return nullptr;
  return object().parent()->Find(_nowGuideConfig->touchObj);
}

void FormGuideView::ClearStep() {
  // The picture goes back under the address in the record, so this has to precede the reset at the
  // end.
  if (picture_) ObjectPoolUtil::PutBack(_nowGuideConfig->imageAssetAddress, *picture_, true);
  picture_ = nullptr;
  if (fingerTween) fingerTween->Kill();
  timeCountFlag = false;
  _nowGuideConfig.reset();
}

void FormGuideView::FinishStep() {
  if (!_nowGuideConfig) return;
  Profile().FinishGuide(_nowGuideConfig->guideType);
  Profile().TrySaveData(true);
}

bool FormGuideView::TakesPressOn(const Handle<Button>& pressed) const {
  // Judged by when the press began, not when it was released: for a card shown at 10.0, a press
  // begun at 10.4 is ignored and one at 10.5 counts.
  return pressed && pressed->pressBeganAt() >= shownAt_ + kUnseenSeconds;
}

void FormGuideView::TouchGuiding() {
  if (!TakesPressOn(touchGuideBtn)) return;
  const SceneObject* target = FindTouchTarget();
  const Button* button = target ? target->Get<Button>() : nullptr;
  // With the target missing or disabled, the overlay stays up and the step stays open.
  if (!button || !button->enabled()) return;
  // Runs the real control's handlers; the Hide after it is what finishes the step.
  button->onClick.Emit();
  Hide();
}

void FormGuideView::ConfirmAndContinue() {
  if (!TakesPressOn(touchConfirm)) return;
  // Hides just the panel. The overlay stays active so that OnFrame can count down, and a step
  // arriving meanwhile reuses it.
  SetShown(normalForm, false);
  timeCount = 0;
  timeCountFlag = true;
}

PlayerGuideSystem::PlayerGuideSystem(Contexts& contexts)
    : WorldSystem(contexts), requests_(contexts.game()) {
  requests_.Watch(GameMatcher::PlayerGuide().Added());
}

void PlayerGuideSystem::Execute() {
  // Opens the steps held back by the previous pass. due_ is emptied first, so those added below
  // wait for the next one.
  for (const GuideType step : std::exchange(due_, {})) Open(step);
  for (Entity* entity : requests_.entities()) {
    auto& request = static_cast<GameEntity&>(*entity);
    // The component may have been removed since the entity was collected.
    if (!request.hasPlayerGuide()) continue;
    const GuideType step = request.playerGuide().guideType;
    if (Profile().GetGuideFinish(step)) continue;
    RecordStep(step, Stage::kRequested);
    if (!StopsTheGame(step)) {
      Open(step);
    } else {
      Service<Clock>().SetTimeScale(0);
      due_.push_back(step);
    }
  }
  requests_.Clear();
}

void PlayerGuideSystem::Open(GuideType step) {
  // An earlier step may have ended the lesson, if it was closing.
  if (!Profile().GetGuideFinish(step)) {
    // The step travels as argument 1, where InitViewShow reads it.
    EventUtil::DispatchEvent(EmEvent::OPENUIVIWBYENUM, UItypeEn::guideView, step);
  }
}

}  // namespace tarsk
