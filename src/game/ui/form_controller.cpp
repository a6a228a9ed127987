/*
 * Opens and closes the game's screens, either by direct calls from other forms or by events that
 * carry a UItypeEn. OnCreate publishes the controller, and OnStart subscribes to the events and
 * brings up the login form. An open request runs through FormOf to find the object, activates it
 * and, for two of the views, hands the event's arguments on to the component that fills it.
 */
#include "game/ui/form_controller.h"

#include "engine/scene/reference.h"
#include "game/core/profile/module_manager.h"
#include "game/ui/lobby/form_rank.h"
#include "game/ui/lobby/form_rename.h"
#include "game/ui/lobby/popups.h"
#include "game/ui/login/form_login.h"
#include "game/ui/match/form_leaderboard.h"
#include "game/ui/overlays/form_guide_view.h"
#include "game/ui/shop/form_role.h"

namespace tarsk {
namespace {

constexpr float kCircleNoticeSeconds = 1.5f;

// Fills the form if it carries a View; without one the form stays shown as it is.
template <class View>
void InitView(SceneObject& form, const EventArgs& args) {
  if (View* view = form.Get<View>()) view->InitArgs(args);
}

}  // namespace

void FormController::DeclareFields(Fields& f) {
  f("formLobby", formLobby)("formSetting", formSetting)("formRank", formRank)("formRole", formRole);
  f("formOffline", formOffline)("formRename", formRename)("formResultView", formResultView);
  f("formLogin", formLogin)("formInGameView", formInGameView)("gameStart", gameStart);
  f("formGuideView", formGuideView)("formPolicy", formPolicy)("topGo", topGo);
  f("formNotice", formNotice)("formPauseGame", formPauseGame)("formCopyRight", formCopyRight);
}

void FormController::OnCreate() {
  // Ins() reads this slot, so it yields this controller only once OnCreate has run.
  Current<FormController>() = this;
  Current<ICircleNotice>() = this;
}

void FormController::OnStart() {
  ListenWhileShown(EmEvent::WINDOWPOP, &FormController::CopyRightActive);
  ListenWhileShown(EmEvent::MODULE_COMPLETE, &FormController::OnModuleOK);
  ListenWhileShown(EmEvent::OPENUIVIWBYENUM, &FormController::OnOpenUIView);
  ListenWhileShown(EmEvent::CLOSEUIVIWBYENUM, &FormController::OnCloseUIView);
  holder_.entity().AddAnyGameEndListener(this);

  // FormLogin reaches the lobby and topGo through this pointer, so it is set before the form is
  // shown and starts to listen.
  formLogin->controller = this;
  SetShown(formLogin, true);
  formLogin->gameStart = gameStart;
}

void FormController::RankActive() {
  SetShown(formRank, true);
  // The handle is to a plain scene object, so the FormRank on it has to be looked up. Its return
  // button needs the controller to get back to the lobby.
  formRank->Require<FormRank>().formController = this;
}

void FormController::RoleActive(int type) {
  SetShown(formRole, true);
  formRole->SetData(type);
  formRole->controller = this;
}

void FormController::RenameActive() {
  SetShown(formRename, true);
  formRename->controller = this;
}

void FormController::ShowCircleNotice() {
  SetShown(formNotice, true);
  CallAfter(kCircleNoticeSeconds, [this] { HideCircleNotice(); });
}

// Takes the notice down at once and then cancels the delayed calls, so the hide set by
// ShowCircleNotice need not run its 1.5 seconds.
void FormController::OnAnyGameEnd(GenericEntity&, int) {
  HideCircleNotice();
  CancelCalls();
}

void FormController::OnModuleOK() {
  const int amount = Profile().GetOfflineReard();
  // With nothing earned the offline form stays closed.
  if (amount <= 0) return;
  OfflineActive();
  formOffline->Require<FormOffline>().paramText->SetText(std::to_string(amount));
}

// A form is shown first, so that it is bound and listening by the time it is filled.
void FormController::OnOpenUIView(const EventArgs& args) {
  const UItypeEn* view = args.Find<UItypeEn>(0);
  // An event without a view, or with one that FormOf does not know, ends here with no form
  // changed.
  const Handle<SceneObject> form = view ? FormOf(*view) : nullptr;
  if (!form) return;
  form->SetActive(true);
  // The whole argument list is passed on, with the view still at index 0, so a form reads its own
  // values from index 1.
  if (*view == UItypeEn::ResultView) InitView<FormLeaderboard>(*form, args);
  if (*view == UItypeEn::guideView) InitView<FormGuideView>(*form, args);
}

// The other views hide themselves.
void FormController::OnCloseUIView(const EventArgs& args) {
  using enum UItypeEn;
  const UItypeEn* view = args.Find<UItypeEn>(0);
  // A close request for the guide, pause or policy view is ignored here.
  if (view && (*view == ResultView || *view == LobbyView || *view == inGameView)) {
    SetShown(FormOf(*view), false);
  }
}

// A view without a case gives null, which both OnOpenUIView and SetShown accept. A new view needs
// a case here before events can open it.
Handle<SceneObject> FormController::FormOf(UItypeEn view) const {
  switch (view) {
    case UItypeEn::ResultView: return formResultView;
    case UItypeEn::LobbyView: return formLobby;
    case UItypeEn::inGameView: return formInGameView;
    case UItypeEn::guideView: return formGuideView;
    case UItypeEn::pauseView: return formPauseGame;
    case UItypeEn::policy: return formPolicy;
  }
  return nullptr;
}

void UIControllerSys::DeclareFields(Fields& f) { f("gbList", gbList); }

void UIControllerSys::registUIListener() {
  for (const Handle<SceneObject>& screen : gbList) {
    // Screens in the list that do not implement IUIAddListener are passed over.
    if (auto* listener = screen->Get<IUIAddListener>()) listener->RegistListener();
  }
}

}  // namespace tarsk
