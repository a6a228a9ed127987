/*
 * Stages duels between the player's fighter and one rival for each combination of rank, rival,
 * balls taken and starting healths, and prints who wins and with how much health. Each duel gets a
 * fresh Playtest, so nothing carries over from the last. Prepare must run first, since it logs in
 * and waits for the player. SpawnRival then adds the opponent, both take their balls, and Exchange
 * sets the healths last, so that the balls can't alter them, and steers both until one dies.
 */
#include "exchange.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/behavior_tree/behavior_tree.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "game/battle/actors/body_assembly.h"
#include "game/core/profile/module_manager.h"
#include "game/views/actor_parts.h"
#include "support/game/playtest.h"

namespace tarsk {
namespace {

struct Healths {
  float player;
  float rival;
};

constexpr std::array kRanks{1, 2, 4, 6};
// The configuration ids of the two rivals.
constexpr std::array kRivals{2, 3};
constexpr std::array kHealths{Healths{8, 24},  Healths{24, 8},  Healths{37, 8},
                              Healths{12, 12}, Healths{10, 14}, Healths{14, 10}};
// Blade balls that each fighter has taken before they meet, as in the middle of a match.
constexpr std::array kBladeBalls{0, 3};
constexpr float kLongestExchange = 60;
// The distance at the start, split evenly about the centre: the player stands at x = -1.5, the
// rival at x = 1.5.
constexpr float kApart = 3;
constexpr Vec2 kThumb{200, 300};
constexpr float kPush = 100;

// The player's fighter stands alone in the arena, with the joystick up and no match.
void Prepare(Playtest& game, int rank) {
  game.LogIn();
  game.Await("the player", [] { return FindPlayer() != nullptr; });
  Profile().SetResData(EmRes::Rank, rank);
  Profile().SetSetData(EmSet::Control, 1);
  const SceneObject& canvas = World().uI().uIGeneric().rootCanvas->object();
  for (int i = 0; i < canvas.childCount(); ++i) {
    SceneObject& child = *canvas.child(i);
    child.SetActive(child.name == "joystickRect");
  }
  PlaceActor(*FindPlayer(), {-kApart / 2, 0, 0});
  game.Step(2);
}

GameEntity& SpawnRival(Playtest& game, int configId) {
  GameContext& world = World().game();
  world.CreateEntity().AddActorInit(Config().actorInfos.ValueOr(configId),
                                    Config().actorConfigs.ValueOr(configId), Vec3(kApart / 2, 0, 0),
                                    true);
  // The step lets the game turn the request into an actor, which is then recognised by the highest
  // creation index.
  game.Step();
  GameEntity* newest = nullptr;
  for (GameEntity& actor : world.GetEntities(GameMatcher::Actor())) {
    if (!newest || actor.creationIndex() > newest->creationIndex()) newest = &actor;
  }
  // With its tree off, the rival moves by the orders that Exchange gives it each frame.
  SetEnabled<BehaviorTreeOwner>(newest->actor().gameObject->Get<BehaviorTreeOwner>(), false);
  game.Step(2);
  return *newest;
}

// A real blade ball, laid where the fighter stands.
void TakeBladeBall(Playtest& game, const GameEntity& fighter) {
  LayBladeBall(fighter.actor().gameObject->position());
  game.Step(2);
}

float Blow(const GameEntity& fighter) {
  return fighter.actor().actorConfig->attribute.meleeDamage +
         AttributeBonus(fighter, AttributeEnum::meleeDamage);
}

struct Outcome {
  std::string_view winner = "none";
  float health = 0;
};

// Both close in on the other; each strikes whenever the other is within its reach.
Outcome Exchange(Playtest& game, GameEntity& player, GameEntity& rival, const Healths& healths) {
  player.ReplaceHealth(healths.player, healths.player);
  rival.ReplaceHealth(healths.rival, healths.rival);
  Input& input = Service<Input>();
  input.ReportPointer(PointerPhase::kDown, 0, kThumb);
  game.Step();
  for (float seconds = 0; seconds < kLongestExchange; seconds += Playtest::kFrame) {
    const Vec3 way = rival.position().value - player.position().value;
    // The stick points along the ground from player to rival: from (-1.5, 0, 0) to (1.5, 0, 0) the
    // direction is (1, 0), so the pointer goes to (300, 300).
    input.ReportPointer(PointerPhase::kMove, 0, kThumb + Normalized(Vec2(way.x, way.z)) * kPush);
    rival.ReplaceNavemeshController(player.position().value, NavemeshControlType::Move);
    // A winner that drops from 10 to 6 in the killing frame reports 6; one that grows to 14
    // reports 10. If both die in the same frame, the player's death is checked first and the rival
    // wins.
    const float playerHealth = player.health().value;
    const float rivalHealth = rival.health().value;
    game.Step();
    // What the winner had left before the kill made it grow.
    if (!IsAlive(player)) return {"rival", std::min(rivalHealth, rival.health().value)};
    if (!IsAlive(rival)) return {"player", std::min(playerHealth, player.health().value)};
  }
  // After 60 seconds of game time with both alive, the winner is "none" and the health 0.
  return {};
}

}  // namespace

void MeasureExchanges() {
  for (const int rank : kRanks) {
    for (const int rivalId : kRivals) {
      for (const int balls : kBladeBalls) {
        const std::string name =
            fmt::format("exchange.rank{}.rival{}.balls{}", rank, rivalId, balls);
        bool blowsShown = false;
        for (const Healths& healths : kHealths) {
          Playtest game;
          Prepare(game, rank);
          GameEntity& player = *FindPlayer();
          GameEntity& rival = SpawnRival(game, rivalId);
          for (int ball = 0; ball < balls; ++ball) {
            TakeBladeBall(game, player);
            TakeBladeBall(game, rival);
          }
          // The blows are printed once per name, when the first pair has taken its balls.
          if (!std::exchange(blowsShown, true)) {
            fmt::print("{}.blows {:.3g} {:.3g}\n", name, Blow(player), Blow(rival));
          }
          const Outcome outcome = Exchange(game, player, rival, healths);
          fmt::print("{}.{:g}_{:g} {} {:.3g}\n", name, healths.player, healths.rival,
                     outcome.winner, outcome.health);
          if (!game.Errors().empty()) Fail(game.Errors().front());
        }
      }
    }
  }
}

}  // namespace tarsk
