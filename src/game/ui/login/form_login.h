#pragma once

#include "game/ui/form_controller.h"

namespace tarsk {

// Shows the login's steps one after another, until the first actor has been built.
class FormLogin : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<FormController> controller;
  Handle<SceneObject> gameStart;
  std::vector<Handle<SceneObject>> stepList;

 private:
  void OnStart() override;
  void OnStep(const EventArgs& args);
  void OnModuleComplete();
};

// The start screen, with the privacy box.
class LoginStart : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<Text> txtVer;
  Handle<Button> btnStart;
  Handle<Button> privateToogle;
  Handle<Button> privatePolice;
  // The tick: its active flag is the state of the box.
  Handle<SceneObject> isChoose;

 private:
  void OnStart() override;
  void OnClick();
  void OntoggleConfirm();
  void OnOpenPolicy();
};

// The loading bar. Showing `gameStart` is what boots the game.
class LoginLoading : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<Text> txtPercent;
  Handle<Text> txtLoad;
  Handle<Image> imgLoading;
  Handle<SceneObject> planeInScene;
  Handle<SceneObject> planeRock;
  Handle<SceneObject> circleRoot;
  Handle<SceneObject> gameStart;
  // In percent a second.
  float speed = 0.05f;
  float curValue = 0;

 private:
  void OnStart() override { SetShown(gameStart, true); }
  void OnEnable() override;
  void OnFrame() override;
  void ShowProgress();
};

void RecordPolicyConsent();

}  // namespace tarsk
