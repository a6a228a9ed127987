#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/world/asset_records.h"

namespace tarsk {

// Stands in the scene for one actor that the game can build.
class ActorConfigBinder : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  // Of its ActorConfig.
  int id = 0;
  // The description file, below the writable folder: "Assets/ActorInfo/Player.bytes".
  std::string actorInfo;
  // Whether the actor is built as soon as its models have loaded.
  bool isActive = false;
  bool initialized = false;
};

// Further assets to load once the configuration is in. A scene may carry several such lists.
class AssetsPreloadConfig : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  std::vector<PreloadConf> preloadConfigs;

 private:
  void OnCreate() override;
};

}  // namespace tarsk
