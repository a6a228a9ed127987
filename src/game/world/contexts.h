#pragma once

#include <array>
#include <string_view>

#include "engine/base/services.h"
#include "game/world/generated/assets_context.h"
#include "game/world/generated/game_context.h"
#include "game/world/generated/generic_context.h"
#include "game/world/generated/input_context.h"
#include "game/world/generated/log_context.h"
#include "game/world/generated/pool_context.h"
#include "game/world/generated/ui_context.h"

namespace tarsk {

// The entity world: seven contexts, whose components are listed in schema/.
class Contexts {
 public:
  // The names of the primary indices.
  static constexpr std::string_view ActorHud = "ActorHud";
  static constexpr std::string_view ActorId = "ActorId";
  static constexpr std::string_view BoomerangTrigger = "BoomerangTrigger";
  static constexpr std::string_view Timer = "Timer";

  // The world of the running game, made on first use.
  static Contexts& sharedInstance();

  Contexts();
  ~Contexts();

  AssetsContext& assets() { return assets_; }
  GameContext& game() { return game_; }
  GenericContext& generic() { return generic_; }
  InputContext& input() { return input_; }
  LogContext& log() { return log_; }
  PoolContext& pool() { return pool_; }
  UIContext& uI() { return uI_; }
  std::array<EntityStore*, 7> allContexts();

  void Reset();

 private:
  void InitializeEntityIndices();

  AssetsContext assets_;
  GameContext game_;
  GenericContext generic_;
  InputContext input_;
  LogContext log_;
  PoolContext pool_;
  UIContext uI_;
};

// Lookups through the primary indices; null when no entity holds the key.
struct ContextsExtensions {
  static UIEntity* GetEntityWithActorHud(UIContext& context, int actorId);
  static GameEntity* GetEntityWithActorId(GameContext& context, int id);
  static GameEntity* GetEntityWithBoomerangTrigger(GameContext& context, int id);
  static GenericEntity* GetEntityWithTimer(GenericContext& context, unsigned timerId);
};

}  // namespace tarsk
