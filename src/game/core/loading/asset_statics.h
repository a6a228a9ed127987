#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/base/application.h"
#include "engine/base/services.h"
#include "game/world/fwd.h"

namespace tarsk {

// The shipped data files, by their path below the data folder, that could not be copied in this
// run.
struct UncopiedDataFiles {
  std::set<std::string, std::less<>> files;
};

struct AssetStatics {
  static constexpr std::string_view CUSTOM_RESOURCE_PATH = "Assets/CustomResources/";
  static constexpr std::string_view CONFIG_PATH = "Assets/CustomResources/Config/";

  // The data folder that ships with the game, and the one that it may write to.
  static const std::string& byteOutPath() { return Service<Application>().readOnlyFolder; }
  static const std::string& bytesLoadPath() { return Service<Application>().writableFolder; }

  // Where a data file named by its path below the data folder is read: its copy in the writable
  // folder, or the shipped file itself when it could not be copied, since an older copy or none
  // may be there.
  static std::string DataFile(std::string_view file) {
    const bool uncopied = LazyService<UncopiedDataFiles>().files.contains(file);
    return (uncopied ? byteOutPath() : bytesLoadPath()) + "/" + std::string(file);
  }

  static std::string ACTOR_INFO_PACK_PATH() { return byteOutPath() + "ActorInfo/"; }
  static std::string ARCHIVE_PATH() { return bytesLoadPath() + "/Archive/GameArch"; }
};

}  // namespace tarsk
