#pragma once

#include "engine/tween/tween.h"
#include "game/ui/form.h"

namespace tarsk {

// The confirmation dialog. It hides before it calls back; a second question replaces the first.
class UIAlert : public Form {
 public:
  using AlertHandler = std::function<void()>;

  static Handle<UIAlert> Ins() { return Current<UIAlert>(); }

  void DeclareFields(Fields& f) override;
  void Show(std::string_view text, AlertHandler onOk, AlertHandler onCancel,
            std::string_view okLabel, std::string_view cancelLabel);

  Handle<Text> content;
  Handle<Button> okBtn, cancelBtn;
  Handle<Text> okText, cancelText;

 private:
  void OnCreate() override { Current<UIAlert>() = this; }
  void OnStart() override;

  void OnOk();
  void OnCancel();
  void CloseWith(AlertHandler& kept);

  AlertHandler okCall, cancelCall;
};

// One message in the middle of the screen; the latest gets its full time.
class FormTipsShow : public Form {
 public:
  static Handle<FormTipsShow> ins() { return Current<FormTipsShow>(); }

  void DeclareFields(Fields& f) override;
  void ShowText(std::string_view text);

  Handle<Text> textShow;

 private:
  void OnStart() override { Current<FormTipsShow>() = this; }
  void OnEnable() override { Reset(); }
  void Reset();

  Handle<Tween> scaleTween;
};

// Asks with the usual two buttons. `onOk` is not called once `asker` has gone.
void Confirm(std::string_view question, const Tracked& asker, UIAlert::AlertHandler onOk);
void ShowCentreTip(std::string_view text);

}  // namespace tarsk
