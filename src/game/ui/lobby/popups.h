#pragma once

#include "game/ui/form.h"

namespace tarsk {

// Tells what the profile has already credited for the time away.
class FormOffline : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<Button> startButton;
  Handle<Text> paramText;

 private:
  void OnCreate() override { Bind(startButton, &FormOffline::Hide); }
};

// The legal notice.
class FormCopyRight : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<Button> closeBtn;

 private:
  void OnStart() override { Bind(closeBtn, &FormCopyRight::Hide); }
};

}  // namespace tarsk
