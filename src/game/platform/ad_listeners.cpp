/*
 * Receives the ad network's callbacks and turns them into log lines, game events and changes to
 * the video that Advertisement holds. A load listener gets the finished video, attaches the play,
 * replay and download listeners to it and hands it over to the service. While the video plays, its
 * listener pays out once for completing or skipping, records failures and lets the video go at its
 * close. Listeners can outlive the Advertisement component, so they reach it through a handle that
 * they test before use.
 */
#include "engine/base/log.h"
#include "game/core/events/event_util.h"
#include "game/platform/advertisement.h"

namespace tarsk {
namespace {

// Compares the calling thread with the one recorded when Advertisement was created, so the log
// shows where the network really delivered a callback.
void LogCallback(std::thread::id mainThread, std::string_view text,
                 LogLevel level = LogLevel::kMessage) {
  WriteLog(level,
           fmt::format("{} on main thread: {}", text, std::this_thread::get_id() == mainThread));
}

}  // namespace

// Logs each callback of a play.
class Advertisement::PlayLog : public IRewardAdInteractionListener {
 public:
  PlayLog(const Advertisement& service, std::string prefix)
      : mainThread_(service.mainThreadId), prefix_(std::move(prefix)) {}

  void OnAdShow() override { Log("rewardVideoAd show "); }
  void OnAdVideoBarClick() override { Log("rewardVideoAd bar click "); }
  void OnAdClose() override { Log("rewardVideoAd close "); }
  void OnVideoComplete() override { Log("rewardVideoAd complete "); }
  void OnVideoSkip() override { Log("rewardVideoAd skip "); }
  void OnVideoError() override { Log("rewardVideoAd error ", LogLevel::kError); }
  void OnRewardVerify(bool verify, int amount, const std::string& name) override {
    Log(fmt::format("rewardVideoAd verify:{} amount:{} name:{}", verify, amount, name));
  }
  void OnRewardArrived(bool valid, int type, const std::string& extra) override {
    Log(fmt::format("OnRewardArrived verify:{} rewardType:{} extraInfo:{}", valid, type, extra));
  }

 private:
  // The prefix tells the lines of a replay from those of the first play.
  void Log(const std::string& text, LogLevel level = LogLevel::kMessage) const {
    LogCallback(mainThread_, prefix_ + text, level);
  }

  std::thread::id mainThread_;
  std::string prefix_;
};

// Acts on the first play of a video, after logging each callback through PlayLog. The video owns
// its listeners through shared pointers, so this one refers back to it weakly; a strong reference
// could keep both alive for ever.
class Advertisement::RewardAdInteractionListener : public PlayLog {
 public:
  RewardAdInteractionListener(Advertisement& service, std::weak_ptr<IRewardVideoAd> video)
      : PlayLog(service, ""), AdvertiseMono(&service), video_(std::move(video)) {}

  void OnVideoComplete() override {
    PlayLog::OnVideoComplete();
    Pay();
  }
  void OnVideoSkip() override {
    PlayLog::OnVideoSkip();
    Pay();
  }
  void OnVideoError() override {
    PlayLog::OnVideoError();
    if (AdvertiseMono) RecordAdEvent(kStatusFailed);
  }
  // The next video may have loaded by now, and is kept.
  void OnAdClose() override {
    PlayLog::OnAdClose();
    // Paying makes Advertisement load again, which gives up this video before it closes. By now
    // rewardAd may hold its successor, which differs from video_ and stays. After an error nothing
    // was paid, so this video is normally still the one held and is released here.
    if (AdvertiseMono && AdvertiseMono->rewardAd == video_.lock()) AdvertiseMono->Hold(nullptr);
  }

 private:
  void Pay() {
    // The exchange marks the play as paid and tells whether it already was, so completing and
    // skipping together still pay once. The flag is set before the events go out, which also
    // covers a callback that arrives during their dispatch.
    if (!AdvertiseMono || std::exchange(paid_, true)) return;
    EventUtil::DispatchEvent(EmEvent::ADVERTISEMENTPLAYCOMPLETE);
    EventUtil::DispatchEvent(EmEvent::PRELOADADVERTISEMENT);
    RecordAdEvent(kStatusWatched);
  }

  Handle<Advertisement> AdvertiseMono;
  // Expires once nobody holds the video; lock() then gives null, which cannot match a newer video.
  std::weak_ptr<IRewardVideoAd> video_;
  bool paid_ = false;
};

class Advertisement::RewardAgainAdInteractionListener : public PlayLog {
 public:
  explicit RewardAgainAdInteractionListener(const Advertisement& service)
      : PlayLog(service, "again ") {}

  // Silences the close line that PlayLog would write, and leaves the held video alone.
  void OnAdClose() override {}
};

class Advertisement::AppDownloadListener : public IAppDownloadListener {
 public:
  void OnDownloadState(State state, const std::string& appName) override {
    // Indexed by State, so the names must keep the order of its enumerators: kFailed is 3 and
    // gives "failed". A new state needs a name here, or the lookup runs past the end.
    constexpr const char* kNames[] = {"idle",   "active",   "paused",
                                      "failed", "finished", "installed"};
    LogMessage("download of {}: {}", appName, kNames[static_cast<int>(state)]);
  }
};

class Advertisement::RewardVideoAdListener : public IRewardVideoAdListener {
 public:
  explicit RewardVideoAdListener(Advertisement& service)
      : AdvertiseMono(&service), mainThread_(service.mainThreadId) {}

  void OnError(int, const std::string& message) override {
    LogCallback(mainThread_, "OnRewardError: " + message + " ", LogLevel::kError);
  }

  void OnRewardVideoAdLoad(std::shared_ptr<IRewardVideoAd> ad) override {
    // With the component gone nobody would hold the video, so it is disposed of at once.
    if (!AdvertiseMono) return ad->Dispose();
    const auto extra = ad->GetMediaExtraInfo();
    LogMessage("OnRewardVideoAdLoad info:  expireTimestamp={},materialMetaIsFromPreload={}",
               extra.ValueOr("expireTimestamp"), extra.ValueOr("materialMetaIsFromPreload"));
    LogCallback(mainThread_, "OnRewardVideoAdLoad");

    Advertisement& service = *AdvertiseMono;
    // The listeners must be attached before Hold, since from then on the video can be shown. The
    // play listener also needs ad before it is moved from.
    ad->SetListeners({std::make_shared<RewardAdInteractionListener>(service, ad),
                      std::make_shared<RewardAgainAdInteractionListener>(service),
                      std::make_shared<AppDownloadListener>()},
                     callbackOnMainThread);
    service.Hold(std::move(ad));
  }

  void OnRewardVideoCached(const IRewardVideoAd* ad) override {
    LogCallback(mainThread_, ad ? "OnRewardVideoCached RewardVideoAd ad" : "OnRewardVideoCached ");
  }

 private:
  Handle<Advertisement> AdvertiseMono;
  std::thread::id mainThread_;
};

// Defined here because the listener classes are only declared in the header and complete in this
// file alone.
std::shared_ptr<IRewardVideoAdListener> Advertisement::NewLoadListener() {
  return std::make_shared<RewardVideoAdListener>(*this);
}

}  // namespace tarsk
