#pragma once

#include <limits>

#include "engine/tween/tween.h"
#include "game/ui/form.h"

namespace tarsk {

// Shows the time left and the pause button, and ends the match when the time is up.
class UIFormInGame : public Form {
 public:
  void DeclareFields(Fields& f) override;

  // The kill feed, in dormant/kill_feed.cpp: no event is routed to it.
  void UpdateView(Vec2 killerAndKilled);
  // Takes actor ids from the most kills down; 1 stands for the player.
  void ShowKillNumber(const std::vector<int>& actorIds);
  void TryToShowKillInfo();
  void InitKillPare(SceneObject& row, Vec2 killerAndKilled);
  void InactiveKillPare(SceneObject& row);
  void UpdateActorNumber(int alive);

  Handle<SceneObject> killNumberListPlaceHolder;
  Handle<SceneObject> killListPlaceHolder;
  Handle<SceneObject> BroadCastNode;
  Handle<Text> restAliveActor;
  Handle<Button> pauseGame;
  Handle<Text> timerText;
  // The length of a match, in seconds.
  int totalTime = 30;
  int nowTimeCount = 0;
  std::vector<int> killNumberList;
  std::vector<Vec2> killPare;
  Handle<Tween> killtween;
  // Nothing reads these three.
  bool countFlag = false;
  float timecount = 0;
  int refreshTime = 3;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void UpdateTimeCount(const EventArgs& args);
  void EndMatch();
  void PauseGame();
};

// The pause screen.
class FormSuspend : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<Button> resumeGame;
  Handle<Button> gameOver;
  // Nothing reads this.
  int aliveCount = std::numeric_limits<int>::max();

 private:
  void OnEnable() override;

  void OnCloseUIView(const EventArgs& args);
  void ResumeGame();
  void Gameover();
};

}  // namespace tarsk
