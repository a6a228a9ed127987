/*
 * Turns what a screen wants into components and events on the shared world. RequestVideo stores
 * the purpose before its event goes out, so a listener can already read it and LastVideoWasFor can
 * compare it afterwards.
 */
#include "game/ui/requests.h"

#include "game/core/events/event_util.h"
#include "game/core/lookups.h"

namespace tarsk {
namespace {

constexpr int kPlayerBinder = 1;
constexpr int kFirstPlace = 1;

}  // namespace

void RequestVideo(AdvertisementType purpose) {
  World().game().ReplaceGameAdvertisement(purpose);
  EventUtil::DispatchEvent(EmEvent::PLAYADVERTISEMENT);
}

bool LastVideoWasFor(AdvertisementType purpose) {
  GameContext& game = World().game();
  return game.hasGameAdvertisement() && game.gameAdvertisement().adType == purpose;
}

void RequestMatchEnd() {
  World().assets().CreateEntity().isObjectsRecycleCMD(true);
  World().generic().CreateEntity().AddGameEnd(kFirstPlace);
}

void RequestPlayerForLobby() { World().game().CreateEntity().AddActorCreate(kPlayerBinder); }

}  // namespace tarsk
