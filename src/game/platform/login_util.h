#pragma once

#include <string>

#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/behaviour.h"
#include "game/core/upward_calls.h"

namespace tarsk {

struct EventArgs;

ENGINE_ENUM(EmLoginType, PC, WeChat, QQ, Apple, TAPTAP);

// One way to log in. It registers with LoginUtil when it starts.
class IPlatLogin : public Behaviour {
 public:
  static constexpr int kSuccess = 0;
  static constexpr int kFailure = 1;

  virtual void StartLogin() = 0;
  // Without asking the player anything.
  virtual void AutoLogin() = 0;
  virtual EmLoginType GetType() const = 0;

  // Names the account's save file, once a login has succeeded.
  const std::string& GetFileName() const { return fileName; }

 protected:
  void OnLoginResult(int result, const std::string& msg) const;

  // Wraps a callback for an outside service, so that it is dropped if this object has gone by then.
  template <class Callback>
  auto WhileAlive(Callback callback) const {
    return [life = lifetime(), callback](const auto&... arguments) {
      if (life.alive()) callback(arguments...);
    };
  }

  std::string fileName;

 private:
  void OnStart() override;
};

// The registry of login platforms. A success makes its platform the current one, remembers it for
// the next automatic login and dispatches "LOGIN_STEP" [0].
class LoginUtil : public Behaviour, public IAccount {
 public:
  // Null when the scene has none.
  static Handle<LoginUtil> Ins();

  // The first of each type stays.
  void RegLogin(IPlatLogin& login);
  // Both do nothing for a platform that is not registered.
  void StartLogin(EmLoginType type);
  void AutoLogin();

  // Empty without a current platform.
  std::string GetFileName() const override { return _login ? _login->GetFileName() : ""; }

 private:
  void OnCreate() override;
  void OnLoginResult(const EventArgs& args);

  Handle<IPlatLogin> _login;
  OrderedMap<EmLoginType, Handle<IPlatLogin>> _loginsMap;
};

}  // namespace tarsk
