/*
 * Supplies the game with services that answer on this machine. Login, profile and admission
 * replies succeed and go through the CallbackQueue, so they arrive in a later frame as replies
 * from a network would. Analytics events are written to the log straight away.
 */
#include "desktop/services/local_services.h"

#include "desktop/services/callback_queue.h"
#include "desktop/services/local_ads.h"
#include "engine/base/log.h"

namespace tarsk {
namespace {

constexpr char kLocalPlayer[] = "local";

class LocalStoreLogin : public IStoreLogin {
 public:
  void Init(const std::string&) override {}
  // The failure callback is ignored here and in FetchProfile, as neither can fail.
  void Login(std::function<void(const std::string&)> done, OnFailure) override {
    CallbackQueue::Post([done] { done(""); });
  }
  void FetchProfile(std::function<void(const std::string&)> done, OnFailure) override {
    CallbackQueue::Post([done] { done(kLocalPlayer); });
  }
};

class LocalAntiAddiction : public IAntiAddiction {
 public:
  // The callback is kept for Startup, which stays silent if Init has not provided one.
  void Init(const Config&, OnResult result) override { result_ = std::move(result); }
  void Startup(const std::string&) override {
    // The queued reply holds its own copy of the callback, so it does not depend on this object
    // still existing.
    if (result_) CallbackQueue::Post([result = result_] { result(kAdmitted, ""); });
  }
  void EnterGame() override {}
  void Exit() override {}
  void LeaveGame() override {}

 private:
  OnResult result_;
};

class LocalAnalytics : public IAnalyticsService {
 public:
  void Start(const std::string&, const std::string&) override { started_ = true; }
  void SetLogEnabled(bool) override {}
  void Send(const std::string& eventId, const Attributes& attributes) override {
    // Events sent before Start are dropped, not kept for later.
    if (!started_) return;
    std::string line = "analytics (kept on this machine): " + eventId;
    // An event "level" with the attribute stage 3 ends its line with "level stage=3".
    for (const auto& [key, value] : attributes) line += fmt::format(" {}={}", key, value);
    WriteLog(LogLevel::kMessage, line);
  }

 private:
  bool started_ = false;
};

}  // namespace

OutsideServices LocalServices() {
  return {.storeLogin = std::make_shared<LocalStoreLogin>(),
          .antiAddiction = std::make_shared<LocalAntiAddiction>(),
          .ads = LocalAds(),
          .analytics = std::make_shared<LocalAnalytics>()};
}

}  // namespace tarsk
