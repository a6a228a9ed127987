#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "game/world/fwd.h"

namespace tarsk {

// What identifies the game to the outside services.
struct PlatformSettings : Asset {
  // A file that cannot be read stops the game, since no login could begin.
  static std::shared_ptr<const PlatformSettings> Load();

  void DeclareFields(Fields& f) override;

  std::string clientId;
  std::string analyticsAppKey;
  std::string rewardSlotId;
  // A web address, or the path of a file below the program's folder.
  std::string privacyAddress;
};

// Shows the privacy text in the system's browser.
void OpenPrivacyPolicy();

}  // namespace tarsk
