/*
 * Plays the part of an advertisement network with a card that counts down in the scene. The
 * network makes a loader, the loader delivers a video, and showing the video puts up the card. The
 * listeners hear of each step through the CallbackQueue, so no call comes back to the game from
 * inside the game's own call.
 */
#include "desktop/services/local_ads.h"

#include "desktop/services/callback_queue.h"
#include "engine/assets/content_library.h"
#include "engine/assets/template.h"
#include "engine/base/clock.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"

namespace tarsk {
namespace {

constexpr std::string_view kCardAddress = "Platform/VideoCard.prefab";
constexpr float kCardSeconds = 3;

using PlayListener = std::shared_ptr<IRewardAdInteractionListener>;

// Covers the screen and counts down, on real time, until it runs out or is skipped.
class VideoCard : public Behaviour {
 public:
  static void Show(const PlayListener& listener) {
    const auto original = Service<ContentLibrary>().Load<Template>(kCardAddress);
    SceneObject& card = original->Instantiate(Service<Scene>().Find("Canvas"));
    // The listener is set right after the component is added, and End later hands it on to the
    // queued callbacks.
    card.Add<VideoCard>().listener_ = listener;
    CallbackQueue::Post([listener] { listener->OnAdShow(); });
  }

 private:
  void OnStart() override {
    countdown_ = &object().Find("Card/Countdown")->Require<Text>();
    object().Find("Card/SkipVideo")->Require<Button>().onClick.Connect(*this, [this] {
      End(false);
    });
  }

  void OnFrame() override {
    // Unscaled time keeps the countdown going while game time stands still.
    secondsLeft_ -= Service<Clock>().unscaledDeltaTime();
    if (secondsLeft_ <= 0) return End(true);
    // Rounding up shows 3 for 2.4 seconds left, and keeps 0 from being shown before the card ends.
    countdown_->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
  }

  // The card stays until the result is in, so that no tap can come between the two.
  void End(bool watched) {
    // Disabling the component marks the result as settled, so a skip tapped after the countdown
    // has ended, or a second tap, reports nothing more.
    if (!enabled()) return;
    SetEnabled(false);
    // The listener is copied because the component goes with its card. The card is held by a
    // handle, since it may be gone before the callback runs.
    CallbackQueue::Post([watched, listener = listener_, card = Handle<SceneObject>(&object())] {
      if (card) card->Destroy();
      if (watched) {
        listener->OnVideoComplete();
        listener->OnRewardVerify(true, 1, "local");
        listener->OnRewardArrived(true, 0, "");
      } else {
        listener->OnVideoSkip();
      }
      // Posted from within a callback, the close arrives in a later frame than the result.
      CallbackQueue::Post([listener] { listener->OnAdClose(); });
    });
  }

  PlayListener listener_;
  Handle<Text> countdown_;
  float secondsLeft_ = kCardSeconds;
};

// Can be shown once.
class LocalVideo : public IRewardVideoAd {
 public:
  OrderedMap<std::string, std::string> GetMediaExtraInfo() const override { return {}; }
  void SetListeners(Listeners listeners, bool) override { listener_ = listeners.play; }
  void Show() override {
    // The exchange empties the listener before the card appears, so a second Show does nothing,
    // and neither does one after Dispose or before SetListeners.
    if (listener_) VideoCard::Show(std::exchange(listener_, nullptr));
  }
  void Dispose() override { listener_ = nullptr; }

 private:
  PlayListener listener_;
};

class LocalVideoLoader : public IAdNative {
 public:
  void LoadRewardVideoAd(const AdSlot&, std::shared_ptr<IRewardVideoAdListener> listener,
                         bool) override {
    CallbackQueue::Post([listener] {
      const auto video = std::make_shared<LocalVideo>();
      listener->OnRewardVideoAdLoad(video);
      // The second call passes a plain pointer. The video lives on after this callback only if the
      // listener kept the shared pointer from the first.
      listener->OnRewardVideoCached(video.get());
    });
  }
};

class LocalAdNetwork : public IAdNetwork {
 public:
  void Init(std::function<void(bool, const std::string&)> done) override {
    // Success is reported, so that the game goes on to load videos as it would with a real
    // network.
    CallbackQueue::Post([done] { done(true, "there are no advertisements in this build"); });
  }
  std::shared_ptr<IAdNative> CreateAdNative() override {
    return std::make_shared<LocalVideoLoader>();
  }
  void RequestPermissionIfNecessary() override {}
};

}  // namespace

std::shared_ptr<IAdNetwork> LocalAds() { return std::make_shared<LocalAdNetwork>(); }

}  // namespace tarsk
