#pragma once

#include <deque>

#include "engine/tween/tween.h"
#include "game/core/upward_calls.h"
#include "game/ui/form_controller.h"

namespace tarsk {

// One toast: it pops up, stays a moment, fades and goes back to the top bar's pool.
class UINotice : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  void SetText(const std::string& text, int posY);
  void Close();

  Handle<CanvasGroup> cg;
  Handle<Text> txt;

 private:
  Handle<Tween> m_sq;
};

// The player's gold and diamonds, the rank and settings buttons, and the toasts.
class UITop : public Form, public IUIAddListener, public ITipDisplay {
 public:
  static Handle<UITop> Ins() { return Current<UITop>(); }

  void DeclareFields(Fields& f) override;
  void RegistListener() override;
  void ShowTips(const std::string& text) override;

  void UpdateRes(EmRes type);
  // Closes all but the newest two toasts.
  void ForceClose();
  void Revert(UINotice& toast);

  Handle<Text> goldText;
  Handle<Image> goldImage;
  Handle<Text> diaText;
  Handle<Button> btnRank;
  Handle<Button> btnSet;
  Handle<FormController> controller;
  std::shared_ptr<Template> TipsPerfab;

 private:
  void OnStart() override;
  void OnEnable() override;

  void OnResChange(const EventArgs& args) { UpdateRes(args.Get<EmRes>(0)); }
  void OnModuleComplete();
  void OnRankClick() { controller->RankActive(); }
  void OnSetClick() { controller->SettingActive(); }

  std::deque<Handle<UINotice>> poolTips;
  // Those on the screen, oldest first.
  std::deque<Handle<UINotice>> useTips;
};

}  // namespace tarsk
