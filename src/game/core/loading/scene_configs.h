#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/world/asset_records.h"

namespace tarsk {

// Spawn points float above the floor, on which a body's origin stands.
inline constexpr float kSpawnPointHeight = 0.8f;

// Stands in the scene for one actor that the game can build.
class ActorConfigBinder : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  // Asks for its actor at the next free spawn point or, with none left, where it stands. Says false
  // when that was done before in this match, or the actor is not known.
  bool RequestActor();

  // Of its ActorConfig.
  int id = 0;
  // The description file, below the writable folder: "Assets/ActorInfo/Player.bytes".
  std::string actorInfo;
  // Whether the actor is built as soon as its models have loaded.
  bool isActive = false;
  bool initialized = false;

 private:
  Vec3 TakeStartPosition() const;
};

// Further assets to load once the configuration is in. A scene may carry several such lists.
class AssetsPreloadConfig : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override;

  std::vector<PreloadConf> preloadConfigs;

 private:
  void OnCreate() override;
};

}  // namespace tarsk
