#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/ordered_map.h"
#include "game/world/fwd.h"

// The ad network's rewarded videos. It keeps the listeners it is given for as long as it needs
// them.
namespace tarsk {

struct AdSlot {
  enum class Orientation { kVertical, kHorizontal };

  std::string codeId;
  bool supportsDeepLink;
  int imageWidth;
  int imageHeight;
  std::string userId;
  std::string mediaExtra;
  Orientation orientation;
};

// A video that is shown ends by completing, being skipped or failing, and is then closed.
class IRewardAdInteractionListener {
 public:
  virtual ~IRewardAdInteractionListener() = default;

  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoSkip() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnRewardVerify(bool verify, int amount, const std::string& name) = 0;
  virtual void OnRewardArrived(bool valid, int type, const std::string& extra) = 0;
};

// Follows the download of an advertised application.
class IAppDownloadListener {
 public:
  enum class State { kIdle, kActive, kPaused, kFailed, kFinished, kInstalled };

  virtual ~IAppDownloadListener() = default;

  virtual void OnDownloadState(State state, const std::string& appName) = 0;
};

class IRewardVideoAd {
 public:
  struct Listeners {
    std::shared_ptr<IRewardAdInteractionListener> play;
    std::shared_ptr<IRewardAdInteractionListener> playAgain;
    std::shared_ptr<IAppDownloadListener> download;
  };

  virtual ~IRewardVideoAd() = default;

  virtual OrderedMap<std::string, std::string> GetMediaExtraInfo() const = 0;
  virtual void SetListeners(Listeners listeners, bool callbackOnMainThread) = 0;
  virtual void Show() = 0;
  // A video that is on the screen still plays to its close.
  virtual void Dispose() = 0;
};

class IRewardVideoAdListener {
 public:
  virtual ~IRewardVideoAdListener() = default;

  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(std::shared_ptr<IRewardVideoAd> ad) = 0;
  // The video is null when the network does not say which was cached.
  virtual void OnRewardVideoCached(const IRewardVideoAd* ad) = 0;
};

class IAdNative {
 public:
  virtual ~IAdNative() = default;

  virtual void LoadRewardVideoAd(const AdSlot& slot,
                                 std::shared_ptr<IRewardVideoAdListener> listener,
                                 bool callbackOnMainThread) = 0;
};

class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  virtual void Init(std::function<void(bool success, const std::string& message)> done) = 0;
  virtual std::shared_ptr<IAdNative> CreateAdNative() = 0;
  virtual void RequestPermissionIfNecessary() = 0;
};

}  // namespace tarsk
