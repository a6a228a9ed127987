/*
 * Declares the interfaces through which login code reaches the store's account, the anti-addiction
 * kit and Apple's sign-in. Requests return nothing; their outcomes arrive through the callbacks
 * handed in. TaptapLogin chains the first two: Login, then FetchProfile, then
 * IAntiAddiction::Startup, whose verdict comes back through the callback given earlier to Init.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/enum_names.h"

// The outside services that log a player in. They call back on the main thread, in a later frame.
namespace tarsk {

class IStoreLogin {
 public:
  struct Failure {
    // LogFailure writes a second log line for this code, which tells a player who backed out from
    // other errors.
    static constexpr int kCancelled = 80002;

    int code;
    std::string message;
  };
  using OnFailure = std::function<void(const Failure&)>;

  virtual ~IStoreLogin() = default;

  virtual void Init(const std::string& clientId) = 0;
  virtual void Login(std::function<void(const std::string& accessToken)> done,
                     OnFailure failed) = 0;
  virtual void FetchProfile(std::function<void(const std::string& openid)> done,
                            OnFailure failed) = 0;
};

// Decides whether a player who has logged in may play now.
class IAntiAddiction {
 public:
  // TaptapLogin acts on these three codes: the first lets the player in, the other two lead to
  // Exit. Another code is just logged.
  static constexpr int kAdmitted = 500;
  static constexpr int kLoggedOut = 1000;
  static constexpr int kSwitchAccount = 1001;

  struct Config {
    std::string gameId;
    bool useStoreLogin;
    bool showSwitchAccount;
  };
  using OnResult = std::function<void(int code, const std::string& message)>;

  virtual ~IAntiAddiction() = default;

  // Comes before Startup, since `result` is where the verdict on that player is delivered.
  virtual void Init(const Config& config, OnResult result) = 0;
  virtual void Startup(const std::string& userIdentifier) = 0;
  virtual void EnterGame() = 0;
  virtual void Exit() = 0;
  virtual void LeaveGame() = 0;
};

// Values count up from the first, so Canceled is 1001 and Failed is 1004.
ENGINE_ENUM(AppleErrorCode, Unknown = 1000, Canceled, InvalidResponse, NotHandled, Failed);

class IAppleAuth {
 public:
  enum class CredentialState { kRevoked, kAuthorized, kNotFound, kTransferred };
  struct LoginOptions {
    bool fullName;
    bool email;
  };
  struct Failure {
    AppleErrorCode code;
    std::string text;
  };
  using OnFailure = std::function<void(const Failure&)>;

  virtual ~IAppleAuth() = default;

  virtual void LoginWithAppleId(LoginOptions options,
                                std::function<void(const std::string& userId)> done,
                                OnFailure failed) = 0;
  // Only an Apple ID credential has a user id.
  virtual void QuickLogin(std::function<void(const std::optional<std::string>& userId)> done,
                          OnFailure failed) = 0;
  virtual void GetCredentialState(const std::string& userId,
                                  std::function<void(CredentialState)> done, OnFailure failed) = 0;
  virtual void SetCredentialsRevokedCallback(
      std::function<void(const std::string& payload)> call) = 0;
};

}  // namespace tarsk
