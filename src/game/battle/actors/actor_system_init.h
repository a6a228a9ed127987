#pragma once

#include <set>

#include "game/core/events/event_util.h"
#include "game/views/actor_view.h"
#include "game/world/world_system.h"

namespace tarsk {

// Turns each ActorInit request into a whole fighter. Actors and their ids come from nowhere else.
class ActorSystemInit : public WorldReactiveSystem<GameEntity> {
 public:
  explicit ActorSystemInit(Contexts& contexts);
  void Initialize() override;

  static void PlayerInitComplete();

  void InitializeActorEntity(const ActorInfo& info, const std::shared_ptr<ActorConfig>& config,
                             const Vec3& position, bool active);

 private:
  bool Filter(const GameEntity& request) const override { return request.hasActorInit(); }
  void Execute(EntitySpan<GameEntity> requests) override;
  void OnUpdatePlayerName(const EventArgs& args);

  GameEntity& CreatePlayerEntity(SceneObject& body);
  void InitializCharactor(int templateId, GameEntity& actor);
  void InitializEquip(int templateId, GameEntity& actor);
  void InitAIBehavierTree(const GameEntity& actor);
  void RoundRecordListInit(const GameEntity& actor);

  // Each is reported once, however many binders ask for it.
  std::set<int> configsWithoutBody_;
};

}  // namespace tarsk
