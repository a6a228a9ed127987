#pragma once

#include <functional>
#include <memory>

#include "engine/ecs/system.h"
#include "engine/scene/behaviour.h"
#include "game/world/fwd.h"

namespace tarsk {

// Boots the game when its object is shown: copies the data files, builds the systems, loads the
// configuration and then the profile. From then on it runs the systems, and saves on pause and
// quit, and at the end of a frame in which the player earned or bought something.
class GameEntry : public Behaviour {
 public:
  using Routine = std::function<bool()>;

  // The copy of the data files in the way that suits the platform.
  static Routine ILoadStreammingAssets(std::function<void()> callback);
  // The same for a platform with folders, logging each file.
  static Routine IECheckStreammingAssets(std::function<void()> callback);
  static void RunBeforeLoad();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void CheckOver();
  void StartLoadAssets();
  void OnConfigComplete();

  std::unique_ptr<Feature> _systems;
};

}  // namespace tarsk
