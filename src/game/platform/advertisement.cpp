/*
 * Runs the life of the single rewarded video: ask the network for one, hold it, show it on request
 * and replace it. Game events drive it, and OnStart subscribes to them before it asks for the
 * first video. Loaded videos come back through the listener from NewLoadListener, and each change
 * of the held video passes through Hold, so that the old one is disposed of.
 */
#include "game/platform/advertisement.h"

#include "engine/base/log.h"
#include "engine/canvas/text_input.h"
#include "engine/scene/reference.h"
#include "game/core/events/event_util.h"
#include "game/core/lookups.h"
#include "game/platform/analytics.h"
#include "game/platform/login_platforms.h"
#include "game/platform/outside_services.h"
#include "game/platform/platform_settings.h"

namespace tarsk {
namespace {

IAdNetwork& Network() { return *Service<OutsideServices>().ads; }

// Built anew for each request, so the player id is the current one. The size is upright, in
// keeping with the orientation.
AdSlot RewardSlot() {
  return {.codeId = PlatformSettings::Load()->rewardSlotId,
          .supportsDeepLink = true,
          .imageWidth = 1080,
          .imageHeight = 1920,
          .userId = TaptapLogin::playerOpid(),
          .mediaExtra = "media_extra",
          .orientation = AdSlot::Orientation::kVertical};
}

}  // namespace

void Advertisement::DeclareFields(Fields& f) {
  f("information", information)("screenOrientation", screenOrientation);
}

void Advertisement::OnStart() {
  EventUtil::AddListener(EmEvent::PRELOADADVERTISEMENT, this, &Advertisement::OnLoadAdvertisement);
  EventUtil::AddListener(EmEvent::PLAYADVERTISEMENT, this, &Advertisement::OnPlayAdvertisement);
  EventUtil::AddListener(EmEvent::ADVERTISEMENTPLAYCOMPLETE, this,
                         &Advertisement::OnLoadAdvertisement);
  EventUtil::AddListener(EmEvent::GETPHONEAUTHORIZE, this, &Advertisement::OnInitAuthorize);
  LoadRewardAd();
}

void Advertisement::OnInitAuthorize() {
  Network().Init([](bool success, const std::string& message) {
    LogMessage("ad network started: {} {}", success, message);
  });
  LoadRewardAd();
  AdNative();
}

void Advertisement::LoadRewardAd() {
  Hold(nullptr);
  AdNative().LoadRewardVideoAd(RewardSlot(), NewLoadListener(), callbackOnMainThread);
}

void Advertisement::ShowRewardAd() {
  // The local copy keeps the video alive during Show, even if a callback makes the service let go
  // of rewardAd meanwhile.
  if (const auto video = rewardAd) return video->Show();
  LogMessage("ad is not ready!");
  LoadRewardAd();
}

IAdNative& Advertisement::AdNative() {
  if (!adNative) adNative = Network().CreateAdNative();
  Network().RequestPermissionIfNecessary();
  return *adNative;
}

void Advertisement::Hold(std::shared_ptr<IRewardVideoAd> video) {
  // The new video is in place before the old one is disposed of, so code that runs during Dispose
  // already sees the new state. Holding null simply empties the slot.
  if (const auto old = std::exchange(rewardAd, std::move(video))) old->Dispose();
}

void Advertisement::RecordAdEvent(int status) {
  GameContext& game = World().game();
  if (!game.hasGameAdvertisement()) return;
  // The order of the two numbers matters: analytics sends them by position as "AdType" and
  // "Status".
  YouMengDispatchUtil::GetInstance().RecordEvent(
      YouMengEvent::eventADPlay, {static_cast<int>(game.gameAdvertisement().adType), status});
}

}  // namespace tarsk
