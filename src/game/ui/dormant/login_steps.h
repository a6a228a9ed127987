#pragma once

#include "engine/canvas/text_input.h"
#include "game/ui/dormant/ui_text.h"
#include "game/ui/form.h"

namespace tarsk {

// The choice of a login platform; after a moment it tries the one that worked last.
class LoginLogin : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<Button> btnApple, btnPhone, btnWeChat, btnQQ, btnCloseLogin;

 private:
  void OnStart() override;
};

// The verification step. Its inputs are not read.
class LoginVertify : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<TextInput> inputNickName, inputUserName, inputUserCode;
  Handle<Button> btnVertify, btnCloseVerify;

 private:
  void OnStart() override { Bind(btnVertify, &LoginVertify::OnVertify); }
  void OnVertify();
};

// Asks for consent to the privacy policy: accepting records it, and refusing quits the game.
class FormPolicy : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<Button> btnClose, btnAccept, btnRefuse;
  Handle<UIText> privateText;

 private:
  void OnStart() override;
  void OnAccept();
  void OnRefuse();
};

}  // namespace tarsk
