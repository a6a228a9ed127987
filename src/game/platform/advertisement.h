#pragma once

#include <memory>
#include <thread>

#include "engine/scene/behaviour.h"
#include "game/platform/ad_services.h"

namespace engine {
class TextInput;
}

namespace tarsk {

// Keeps one rewarded video ready and shows it on "PLAYADVERTISEMENT". A video that is watched or
// skipped dispatches "ADVERTISEMENTPLAYCOMPLETE"; what that pays for is the asking screen's
// business.
class Advertisement : public Behaviour {
 public:
  static constexpr bool callbackOnMainThread = true;
  static constexpr int kStatusWatched = 2;
  static constexpr int kStatusFailed = 4;

  static void RecordAdEvent(int status);

  void DeclareFields(Fields& f) override;

  // Gives up the video that is held, and asks for another.
  void LoadRewardAd();
  // With none ready it only asks for one: the screen that wanted it gets no answer.
  void ShowRewardAd();
  // Also asks for the permissions that the network needs.
  IAdNative& AdNative();
  int getScreenOrientationConfig() const { return 0; }

  Handle<Text> information;
  Handle<TextInput> screenOrientation;

 private:
  class RewardVideoAdListener;
  class PlayLog;
  class RewardAdInteractionListener;
  class RewardAgainAdInteractionListener;
  class AppDownloadListener;

  void OnCreate() override { mainThreadId = std::this_thread::get_id(); }
  void OnStart() override;

  void OnLoadAdvertisement() { LoadRewardAd(); }
  void OnPlayAdvertisement() { ShowRewardAd(); }
  void OnInitAuthorize();
  std::shared_ptr<IRewardVideoAdListener> NewLoadListener();
  // Disposes of the video held before.
  void Hold(std::shared_ptr<IRewardVideoAd> video);

  std::thread::id mainThreadId;
  std::shared_ptr<IRewardVideoAd> rewardAd;
  std::shared_ptr<IAdNative> adNative;
};

}  // namespace tarsk
