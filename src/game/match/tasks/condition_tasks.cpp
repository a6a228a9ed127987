/*
 * Answers yes-or-no questions about actors for the behaviour trees: how two healths compare,
 * whether two actors or points are near each other, and whether an actor is hooked. The distance
 * and hook checks look at the world afresh on each check. The health check instead samples in
 * OnEnable and compares the samples in OnCheck.
 */
#include "engine/behavior_tree/task.h"
#include "game/match/tasks/tasks.h"

namespace tarsk {

ENGINE_ENUM(Comparison, Equal, Greater, Less, GreaterOrEqual, LessOrEqual);

namespace {

// Compares the actor's health with the enemy's. For one that is gone, the last value seen stands.
class HealthCompareNode : public ConditionTask {
 public:
  static constexpr std::string_view description() { return "Compare two actor health"; }

  void DeclareFields(Fields& f) override {
    f("actorId", actorId)("enemyId", enemyId)("checkType", checkType);
    f("differenceThreshold", differenceThreshold);
  }

  Parameter<int> actorId;
  Parameter<int> enemyId;
  Comparison checkType = Comparison::Equal;
  float differenceThreshold = 0.05f;

 private:
  // Leaves health untouched when the actor or its health is missing. An actor that was never seen
  // therefore counts as 0.
  static void Sample(int id, float& health) {
    const GameEntity* actor = FindActor(id);
    if (actor && actor->hasHealth()) health = actor->health().value;
  }

  void OnEnable() override {
    Sample(actorId.Get(), own_);
    Sample(enemyId.Get(), enemy_);
  }

  // Changes of health after OnEnable do not show here until the node is enabled again. The
  // threshold matters to Equal alone: with 1.00 against 0.96 and a threshold of 0.05, Equal holds,
  // and so does Greater.
  bool OnCheck() override {
    switch (checkType) {
      case Comparison::Greater: return own_ > enemy_;
      case Comparison::Less: return own_ < enemy_;
      case Comparison::GreaterOrEqual: return own_ >= enemy_;
      case Comparison::LessOrEqual: return own_ <= enemy_;
      case Comparison::Equal: break;
    }
    return std::abs(own_ - enemy_) <= differenceThreshold;
  }

  float own_ = 0;
  float enemy_ = 0;
};

class CheckDistance : public ConditionTask {
 public:
  void DeclareFields(Fields& f) override {
    f("hostId", hostId)("targetId", targetId)("distanceSqr", distanceSqr);
  }

  Parameter<int> hostId;
  Parameter<int> targetId;
  // A squared distance: 25 accepts actors up to 5 apart, the limit included.
  float distanceSqr = 0;

 private:
  bool OnCheck() override {
    const Vec3* host = FindActorPosition(hostId.Get());
    const Vec3* target = FindActorPosition(targetId.Get());
    // A missing actor or position makes the check false, so a negated check would take it for a
    // distant one.
    return host && target && SquaredLength(*host - *target) <= distanceSqr;
  }
};

class CheckDistanceV3 : public ConditionTask {
 public:
  void DeclareFields(Fields& f) override { f("a", a)("b", b)("distanceSqr", distanceSqr); }

  Parameter<Vec3> a;
  Parameter<Vec3> b;
  float distanceSqr = 0;

 private:
  bool OnCheck() override { return SquaredLength(a.Get() - b.Get()) <= distanceSqr; }
};

class CheckBeHookedNode : public ConditionTask {
 public:
  void DeclareFields(Fields& f) override { f("hostId", hostId); }

  Parameter<int> hostId;

 private:
  bool OnCheck() override {
    const GameEntity* host = FindActor(hostId.Get());
    return host && host->hasBeHooked();
  }
};

}  // namespace

void RegisterConditionTasks(TypeRegistry& types) {
  types.Add<CheckBeHookedNode>("CheckBeHookedNode");
  types.Add<CheckDistance>("CheckDistance");
  types.Add<CheckDistanceV3>("CheckDistanceV3");
  types.Add<HealthCompareNode>("HealthCompareNode");
}

}  // namespace tarsk
