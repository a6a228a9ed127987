#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Makes the player-property entity. It keeps no archive: the profile is saved by ModuleManager.
class GameArchiveSys : public WorldReactiveSystem<GenericEntity> {
 public:
  explicit GameArchiveSys(Contexts& contexts)
      : WorldReactiveSystem(contexts,
                            {GenericMatcher::AnyOf(GenericMatcher::SaveArchives()).Added()}) {
    generic().isPlayerProperty(true);
  }

  void SaveArchives() {}
  bool LoadArchives() { return false; }

 private:
  bool Filter(const GenericEntity& request) const override { return request.hasSaveArchives(); }
  void Execute(EntitySpan<GenericEntity>) override {}
};

}  // namespace tarsk
