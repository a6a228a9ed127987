/*
 * Stands in for the store, sign-in, advert and analytics interfaces, so that a test decides when
 * and how each request is answered. No callback runs inside the call that brings it; the test
 * invokes the stored one later. Most callbacks have a single slot, where a newer request replaces
 * the older, while FakeVideoLoader keeps a list of listeners. Plain text records and flags show
 * what was asked.
 */
#pragma once

#include <string>
#include <vector>

#include "game/platform/outside_services.h"

// Outside services that note what they are asked, and keep their callbacks for the test to answer.
namespace tarsk {

// Both interfaces share one object, so `calls` shows the order of calls across them. The prefixes
// "store" and "kit" tell the two Init calls apart.
struct FakeStore : IStoreLogin, IAntiAddiction {
  void Init(const std::string& clientId) override { calls.push_back("store " + clientId); }
  void Login(std::function<void(const std::string&)> done, OnFailure failed) override {
    Ask("login", done, failed);
  }
  void FetchProfile(std::function<void(const std::string&)> done, OnFailure failed) override {
    Ask("profile", done, failed);
  }
  // Login and profile requests share these slots, so the test should answer one before the next is
  // made.
  void Ask(const char* call, std::function<void(const std::string&)> done, OnFailure failed) {
    calls.push_back(call);
    answer = done;
    fail = failed;
  }
  // Empties the slot before the callback runs, so a callback that makes another request, such as a
  // profile after a login, leaves its new answer in place. Without a pending request the call
  // throws std::bad_function_call.
  void Answer(const std::string& text) { std::exchange(answer, nullptr)(text); }

  void Init(const Config& config, OnResult onResult) override {
    calls.push_back("kit " + config.gameId);
    result = onResult;
  }
  void Startup(const std::string& user) override { calls.push_back("startup " + user); }
  void EnterGame() override { calls.push_back("enter"); }
  void Exit() override { calls.push_back("exit"); }
  void LeaveGame() override { calls.push_back("leave"); }

  std::vector<std::string> calls;
  std::function<void(const std::string&)> answer;
  OnFailure fail;
  OnResult result;
};

// Each kind of request has its own slot, so they can be pending together. `fail` belongs to
// LoginWithAppleId alone; the failure callbacks of the others are dropped.
struct FakeApple : IAppleAuth {
  void LoginWithAppleId(LoginOptions, std::function<void(const std::string&)> done,
                        OnFailure failed) override {
    signIn = done;
    fail = failed;
  }
  void QuickLogin(std::function<void(const std::optional<std::string>&)> done, OnFailure) override {
    quick = done;
  }
  void GetCredentialState(const std::string&, std::function<void(CredentialState)> done,
                          OnFailure) override {
    state = done;
  }
  void SetCredentialsRevokedCallback(std::function<void(const std::string&)> call) override {
    revoke = call;
  }

  std::function<void(const std::string&)> signIn;
  std::function<void(const std::optional<std::string>&)> quick;
  std::function<void(CredentialState)> state;
  std::function<void(const std::string&)> revoke;
  OnFailure fail;
};

struct FakeVideo : IRewardVideoAd {
  OrderedMap<std::string, std::string> GetMediaExtraInfo() const override { return {}; }
  // Kept for the test, which plays the advert's events by calling them itself; Show merely counts.
  void SetListeners(Listeners given, bool) override { listeners = given; }
  void Show() override { ++shows; }
  void Dispose() override { disposed = true; }

  Listeners listeners;
  int shows = 0;
  bool disposed = false;
};

struct FakeVideoLoader : IAdNative {
  void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<IRewardVideoAdListener> listener,
                         bool) override {
    lastSlot = slot;
    // Requests are added and not removed, so their number also tells how often an advert was asked
    // for.
    requests.push_back(listener);
  }
  // Answers the latest request.
  std::shared_ptr<FakeVideo> Deliver() {
    const auto video = std::make_shared<FakeVideo>();
    // Needs at least one request. The listener stays in the list, so a second call hands the same
    // one another video.
    requests.back()->OnRewardVideoAdLoad(video);
    return video;
  }

  AdSlot lastSlot{};
  std::vector<std::shared_ptr<IRewardVideoAdListener>> requests;
};

struct FakeAdNetwork : IAdNetwork {
  // The callback is dropped, so a caller that waits for it gets no word; the test sees only that
  // Init was called.
  void Init(std::function<void(bool, const std::string&)>) override { started = true; }
  std::shared_ptr<IAdNative> CreateAdNative() override { return loader; }
  void RequestPermissionIfNecessary() override {}

  bool started = false;
  // Every CreateAdNative returns this same loader, which is how the test reaches the requests made
  // through it.
  std::shared_ptr<FakeVideoLoader> loader = std::make_shared<FakeVideoLoader>();
};

struct FakeAnalytics : IAnalyticsService {
  void Start(const std::string& appKey, const std::string& channel) override {
    startedWith = appKey + " " + channel;
  }
  void SetLogEnabled(bool) override {}
  // Leaves out the time, whose form depends on the machine.
  void Send(const std::string& eventId, const Attributes& attributes) override {
    // The reference stays valid because nothing is added to `sent` while the line is being built.
    std::string& line = sent.emplace_back(eventId);
    // An event "win" with Time and level 3 becomes "win Time level=3", in the order the attributes
    // are iterated; the time's presence can still be checked.
    for (const auto& [key, value] : attributes)
      line += " " + (key == "Time" ? key : key + "=" + value);
  }

  std::string startedWith;
  std::vector<std::string> sent;
};

}  // namespace tarsk
