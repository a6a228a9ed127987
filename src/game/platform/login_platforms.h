#pragma once

#include <string>

#include "game/platform/login_util.h"

namespace tarsk {

class IAppleAuth;

// A local account, which always succeeds at once.
class PCPlatLogin : public IPlatLogin {
 public:
  void StartLogin() override {
    fileName = "SaveData";
    OnLoginResult(kSuccess, "sucess");
  }
  void AutoLogin() override { StartLogin(); }
  EmLoginType GetType() const override { return EmLoginType::PC; }
};

class ApplePlatLogin : public IPlatLogin {
 public:
  static constexpr char AppleUserIdKey[] = "AppleUserId";

  void StartLogin() override;
  void AutoLogin() override;
  EmLoginType GetType() const override { return EmLoginType::Apple; }

 private:
  // Reports a failure, and answers null, on a device that has none.
  IAppleAuth* RequireService() const;
  void CheckCredential(IAppleAuth& apple, const std::string& userId);
  void QuickLogin(IAppleAuth& apple);
  void Accept(const std::string& userId);
};

// The store's login. It succeeds only when the anti-addiction kit admits the player, and reports
// nothing when it fails. It also starts the analytics once the player has consented.
class TaptapLogin : public IPlatLogin {
 public:
  // The player's open id; empty before a login.
  static std::string playerOpid();

  void StartLogin() override;
  void AutoLogin() override { StartLogin(); }
  EmLoginType GetType() const override { return EmLoginType::TAPTAP; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnProfile(const std::string& openid);
  void OnAntiAddictionResult(int code, const std::string& message);
  void OnAuthorize();
};

}  // namespace tarsk
