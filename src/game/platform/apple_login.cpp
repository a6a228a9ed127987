/*
 * Logs the player in with an Apple id, either on request or automatically from an id stored by an
 * earlier login. Each successful path ends in Accept, which stores the id for the next AutoLogin
 * and reports success. Callbacks that use this object are wrapped in WhileAlive, as the answers
 * may come late; those that merely log capture nothing and go without.
 */
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/storage/save_file.h"
#include "game/platform/login_platforms.h"
#include "game/platform/outside_services.h"

namespace tarsk {
namespace {

void Warn(std::string_view what, const IAppleAuth::Failure& failure) {
  LogWarning("{} {} {}", what, EnumName(failure.code), failure.text);
}

}  // namespace

void ApplePlatLogin::StartLogin() {
  LogMessage("手动登陆3");
  IAppleAuth* apple = RequireService();
  if (!apple) return;

  apple->LoginWithAppleId({.fullName = true, .email = true},
                          WhileAlive([this](const std::string& userId) { Accept(userId); }),
                          WhileAlive([this](const IAppleAuth::Failure& failure) {
                            Warn("Sign in with Apple failed", failure);
                            OnLoginResult(kFailure, "登录失败");
                          }));
}

// Makes quiet attempts: apart from a missing service or a revocation, a failure is logged at most
// and not reported through OnLoginResult. The revocation callback is set first, so it is in place
// before either path can log the player in.
void ApplePlatLogin::AutoLogin() {
  IAppleAuth* apple = RequireService();
  if (!apple) return;

  apple->SetCredentialsRevokedCallback(WhileAlive([this](const std::string& payload) {
    LogMessage("Received revoked callback {}", payload);
    Service<Preferences>().Erase(AppleUserIdKey);
    OnLoginResult(kFailure, "撤销授权登录");
  }));
  if (const auto userId = Service<Preferences>().GetString(AppleUserIdKey)) {
    CheckCredential(*apple, *userId);
  } else {
    QuickLogin(*apple);
  }
}

// Reports the failure itself, so callers just return on null.
IAppleAuth* ApplePlatLogin::RequireService() const {
  IAppleAuth* apple = Service<OutsideServices>().appleAuth.get();
  if (!apple) OnLoginResult(kFailure, "ios 版本不支持");
  return apple;
}

void ApplePlatLogin::CheckCredential(IAppleAuth& apple, const std::string& userId) {
  using enum IAppleAuth::CredentialState;
  // The id is captured by value, because the caller's string may be gone when the answer comes.
  const auto onState = [this, userId](IAppleAuth::CredentialState state) {
    if (state == kAuthorized) Accept(userId);
    // Forgetting the id sends the next AutoLogin down the quick login path instead of repeating
    // this check.
    if (state == kRevoked || state == kNotFound) Service<Preferences>().Erase(AppleUserIdKey);
  };
  apple.GetCredentialState(userId, WhileAlive(onState), [](const IAppleAuth::Failure& failure) {
    Warn("Error while trying to get credential state", failure);
  });
}

void ApplePlatLogin::QuickLogin(IAppleAuth& apple) {
  const auto onCredential = [this](const std::optional<std::string>& userId) {
    if (userId) Accept(*userId);
  };
  apple.QuickLogin(WhileAlive(onCredential),
                   [](const IAppleAuth::Failure& failure) { Warn("Quick Login Failed", failure); });
}

void ApplePlatLogin::Accept(const std::string& userId) {
  Service<Preferences>().SetString(AppleUserIdKey, userId);
  // Set before the result is reported, so that whoever handles the success can already use it.
  fileName = userId;
  OnLoginResult(kSuccess, "success");
}

}  // namespace tarsk
