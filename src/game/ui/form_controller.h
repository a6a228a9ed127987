#pragma once

#include "game/core/upward_calls.h"
#include "game/ui/form.h"
#include "game/world/listener_holder.h"

namespace tarsk {

class FormLogin;
class FormRename;
class FormRole;

// The hub of all screens. It keeps no stack: a screen that closes asks for the lobby itself.
class FormController : public Form, public IAnyGameEndListener, public ICircleNotice {
 public:
  static FormController* Ins() { return Current<FormController>().get(); }

  void DeclareFields(Fields& f) override;

  void LobbyActive() { SetShown(formLobby, true); }
  void SettingActive() { SetShown(formSetting, true); }
  void OfflineActive() { SetShown(formOffline, true); }
  void CopyRightActive() { SetShown(formCopyRight, true); }
  void RankActive();
  // `type` is the number of an EquipType.
  void RoleActive(int type);
  void RenameActive();
  void ShowCircleNotice() override;
  void HideCircleNotice() { SetShown(formNotice, false); }

  void OnAnyGameEnd(GenericEntity& entity, int rank) override;

  Handle<SceneObject> formLobby;
  Handle<SceneObject> formSetting;
  Handle<SceneObject> formRank;
  Handle<FormRole> formRole;
  Handle<SceneObject> formOffline;
  Handle<FormRename> formRename;
  Handle<SceneObject> formResultView;
  Handle<FormLogin> formLogin;
  Handle<SceneObject> formInGameView;
  Handle<SceneObject> gameStart;
  Handle<SceneObject> formGuideView;
  Handle<SceneObject> formPolicy;
  Handle<SceneObject> topGo;
  Handle<SceneObject> formNotice;
  Handle<SceneObject> formPauseGame;
  Handle<SceneObject> formCopyRight;

 private:
  void OnCreate() override;
  void OnStart() override;

  void OnModuleOK();
  void OnOpenUIView(const EventArgs& args);
  void OnCloseUIView(const EventArgs& args);
  Handle<SceneObject> FormOf(UItypeEn view) const;

  ListenerHolder holder_;
};

// A screen whose controls wait for the player's fighter.
class IUIAddListener {
 public:
  virtual void RegistListener() = 0;

 protected:
  ~IUIAddListener() = default;
};

// On the root canvas: tells the listed screens that actors have been set up.
class UIControllerSys : public Behaviour, public IScreenHub {
 public:
  void DeclareFields(Fields& f) override;
  void registUIListener() override;

  std::vector<Handle<SceneObject>> gbList;

 private:
  void OnCreate() override { Current<IScreenHub>() = this; }
};

}  // namespace tarsk
