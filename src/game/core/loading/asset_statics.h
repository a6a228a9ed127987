#pragma once

#include <string>
#include <string_view>

#include "engine/base/application.h"
#include "engine/base/services.h"
#include "game/world/fwd.h"

namespace tarsk {

struct AssetStatics {
  static constexpr std::string_view CUSTOM_RESOURCE_PATH = "Assets/CustomResources/";
  static constexpr std::string_view CONFIG_PATH = "Assets/CustomResources/Config/";

  // The data folder that ships with the game, and the one that it may write to.
  static const std::string& byteOutPath() { return Service<Application>().readOnlyFolder; }
  static const std::string& bytesLoadPath() { return Service<Application>().writableFolder; }

  static std::string ACTOR_INFO_PACK_PATH() { return byteOutPath() + "ActorInfo/"; }
  static std::string ARCHIVE_PATH() { return bytesLoadPath() + "/Archive/GameArch"; }
};

}  // namespace tarsk
