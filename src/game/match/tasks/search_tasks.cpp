/*
 * Gives the opponents' trees their picture of the surroundings: the nearest living actor, a point
 * to flee to, the nearest power ball, counts of balls and a random point inside the circle. Each
 * task takes its inputs from tree parameters and writes what it finds into others for later tasks
 * to use. Success or failure tells the tree whether the search found something fit to use, so it
 * should be tested before the outputs are read. Distances are compared squared, which spares the
 * square roots.
 */
#include <algorithm>

#include "engine/behavior_tree/task.h"
#include "game/core/game_util.h"
#include "game/match/circle/safe_circle.h"
#include "game/match/tasks/tasks.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

// No enemy is seen from 20 away or further, whatever a tree asks for.
constexpr float kFurthestSightSquared = 400;
// The ways that a fleeing actor tries, in degrees from straight away.
constexpr float kFleeTurns[] = {0, 90, -90, 100, -100, 110, -110, 120, -120};

// Finds the living actor nearest to the host.
template <class Base>
class EnemySearch : public Base {
 public:
  void DeclareFields(Fields& f) override {
    f("hostId", hostId)("actorId", actorId)("targetPosition", targetPosition);
    f("ignoreAI", ignoreAI)("radiusSqr", radiusSqr);
  }

  Parameter<int> hostId;
  Parameter<int> actorId;
  Parameter<Vec3> targetPosition;
  Parameter<bool> ignoreAI;
  // Squared, so the default reaches 5 units.
  int radiusSqr = 25;

 protected:
  // With no enemy found, actorId becomes 0 while targetPosition keeps its former value. As the
  // search behind CheckHasEnemies too, it writes these outputs on each check of that condition.
  bool Search() {
    const GameEntity* host = FindActor(hostId.Get());
    const GameEntity* enemy = host && host->hasPosition() ? NearestTo(*host) : nullptr;
    actorId.Set(enemy ? enemy->actorId().id : 0);
    if (enemy) targetPosition.Set(enemy->position().value);
    return enemy != nullptr;
  }

 private:
  std::string OnInit() override { return hostId.Get() == 0 ? "Actors is null!" : ""; }

  const GameEntity* NearestTo(const GameEntity& host) const {
    const Vec3 from = host.position().value;
    const GameEntity* nearest = nullptr;
    // Starting from the limit of sight instead of infinity applies that limit with no extra test.
    // With radiusSqr at 900, an actor 19 away (361) is accepted and one 20 away (400) is not.
    float best = kFurthestSightSquared;
    for (const GameEntity& other : World().game().GetEntities(GameMatcher::Actor())) {
      if (&other == &host || !other.hasPosition()) continue;
      const float distance = SquaredLength(other.position().value - from);
      // The tree's radius includes its edge, whereas the running best must be beaten, so of two
      // equally distant actors the first one met stays. The cheap number tests come before the
      // look at whether the actor is alive.
      if (distance > static_cast<float>(radiusSqr) || distance >= best || !IsAlive(other)) continue;
      if (ignoreAI.Get() && other.actor().gameObject->layer == LayerNamed("AI")) continue;
      nearest = &other;
      best = distance;
    }
    return nearest;
  }
};

class FindEnemiesNode : public EnemySearch<ActionTask> {
  void OnExecute() override { EndAction(Search()); }
};

class CheckHasEnemies : public EnemySearch<ConditionTask> {
  bool OnCheck() override { return Search(); }
};

// Finds a point to flee to, turning aside where straight away would leave the circle.
class GetAwayFromEnemyNode : public ActionTask {
 public:
  void DeclareFields(Fields& f) override {
    f("enemyId", enemyId)("actorId", actorId)("targetPosition", targetPosition);
    f("runAwayValue", runAwayValue);
  }

  Parameter<int> enemyId;
  Parameter<int> actorId;
  Parameter<Vec3> targetPosition;
  Parameter<int> runAwayValue{1};

 private:
  // An actor 10 from the centre that flees 4 straight outwards on level ground would land at 14.
  // With a radius of 12 that is refused, and the turn of 90 degrees, which lands about 10.8 from
  // the centre, is taken.
  void OnExecute() override {
    circle_.Read();
    const Vec3* own = FindActorPosition(actorId.Get());
    const Vec3* enemy = FindActorPosition(enemyId.Get());
    if (!own || !enemy) return EndAction(false);

    const Vec3 away = Flattened(Normalized(*own - *enemy)) * static_cast<float>(runAwayValue.Get());
    Vec3 refuge{};
    // any_of stops at the first turn that stays inside, which leaves that point in refuge. The
    // order of kFleeTurns is therefore an order of preference.
    const bool isInside = std::ranges::any_of(kFleeTurns, [&](float turn) {
      refuge = *own + AngleAxis(turn, kUp) * away;
      return GameUtil::IsPostionInCircle(refuge, circle_.centre, circle_.radius);
    });
    // Written even on failure, when it holds the point of the last turn tried.
    targetPosition.Set(refuge);
    EndAction(isInside);
  }

  SafeCircle circle_;
};

// The result is a view into the collector's own list, not a copy, so it must not be kept past a
// change to that list. A missing collector and an unknown kind both give an empty view. Handles in
// it may be empty, so callers test each one.
std::span<const Handle<SceneObject>> BallsOfKind(AllItemsEnum kind) {
  GameContext& game = World().game();
  const auto* balls = game.hasPropCollector() ? game.propCollector().propmap.Find(kind) : nullptr;
  if (!balls) return {};
  return *balls;
}

class FindNearestPBallNode : public ActionTask {
 public:
  void DeclareFields(Fields& f) override {
    f("actorId", actorId)("powerballType", powerballType)("targetVector", targetVector);
  }

  Parameter<int> actorId;
  Parameter<AllItemsEnum> powerballType;
  Parameter<Vec3> targetVector;

 private:
  void OnExecute() override {
    const Vec3* own = FindActorPosition(actorId.Get());
    const auto balls = BallsOfKind(powerballType.Get());
    // A live first ball guarantees that the minimum below is a live one too, which makes the
    // dereference of nearest valid.
    if (!own || balls.empty() || !balls.front()) return EndAction(false);
    const auto nearest = std::ranges::min_element(balls, {}, [&](const Handle<SceneObject>& ball) {
      // An empty handle ranks as infinitely far, so it loses to any ball that still exists.
      return ball ? SquaredGroundDistance(ball->position(), *own) : INFINITY;
    });
    targetVector.Set((*nearest)->position());
    EndAction(true);
  }
};

// Counts the power balls of each kind around a point.
class GetEnergyNumInCircle : public ActionTask {
 public:
  void DeclareFields(Fields& f) override {
    f("radius", radius)("circleCenter", circleCenter)("rolePBNum", rolePBNum);
    f("meleePBNum", meleePBNum)("shootPBNum", shootPBNum)("normalPBNum", normalPBNum);
  }

  Parameter<int> radius;
  Parameter<Vec3> circleCenter;
  Parameter<int> rolePBNum;
  Parameter<int> meleePBNum;
  Parameter<int> shootPBNum;
  Parameter<int> normalPBNum;

 private:
  // A kind that the collector does not list counts as 0.
  int Count(AllItemsEnum kind) const {
    return static_cast<int>(std::ranges::count_if(BallsOfKind(kind), [this](const auto& ball) {
      return ball && GameUtil::IsPostionInCircle(ball->position(), circleCenter.Get(),
                                                 static_cast<float>(radius.Get()));
    }));
  }

  void OnExecute() override {
    // Without a collector the task fails and leaves the four counts as they were.
    if (!World().game().hasPropCollector()) return EndAction(false);
    rolePBNum.Set(Count(AllItemsEnum::Role));
    meleePBNum.Set(Count(AllItemsEnum::Melee));
    shootPBNum.Set(Count(AllItemsEnum::Shoot));
    normalPBNum.Set(Count(AllItemsEnum::Normal));
    EndAction(true);
  }
};

// Draws one of those of its points that lie strictly inside the circle.
class RandomPointNode : public ActionTask {
 public:
  void DeclareFields(Fields& f) override {
    f("targetPositions", targetPositions)("result", result);
  }

  Parameter<std::vector<Vec3>> targetPositions;
  Parameter<Vec3> result;

 private:
  void OnExecute() override {
    circle_.Read();
    // The filter works on a copy, so the tree's own list stays whole for the next draw.
    inside_ = targetPositions.Get();
    std::erase_if(inside_, [this](const Vec3& point) {
      // Points on the edge go as well: at a radius of 10, a point exactly 10 from the centre gives
      // 100 >= 100 and is erased.
      return SquaredGroundDistance(point, circle_.centre) >= circle_.radius * circle_.radius;
    });
    if (inside_.empty()) return EndAction(false);
    result.Set(inside_[Service<Random>().Range(0, static_cast<int>(inside_.size()))]);
    EndAction(true);
  }

  SafeCircle circle_;
  std::vector<Vec3> inside_;
};

}  // namespace

void RegisterSearchTasks(TypeRegistry& types) {
  types.Add<CheckHasEnemies>("CheckHasEnemies");
  types.Add<FindEnemiesNode>("FindEnemiesNode");
  types.Add<FindNearestPBallNode>("FindNearestPBallNode");
  types.Add<GetAwayFromEnemyNode>("GetAwayFromEnemyNode");
  types.Add<GetEnergyNumInCircle>("GetEnergyNumInCircle");
  types.Add<RandomPointNode>("RandomPointNode");
}

}  // namespace tarsk
