#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/behavior_tree/behavior_tree.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/bodies.h"
#include "engine/scene/scene.h"
#include "game/battle/melee/melee_collider.h"
#include "game/core/events/event_util.h"
#include "game/core/game_util.h"
#include "game/core/loading/scene_configs.h"
#include "game/core/lookups.h"
#include "game/match/nodes/listening_node.h"
#include "game/match/nodes/nodes.h"
#include "game/skills/binder.h"
#include "game/views/actor_parts.h"
#include "game/views/actor_status_binder.h"
#include "game/views/actor_view.h"
#include "game/views/fan_show_ctrl.h"

namespace tarsk {
namespace {

// The two EnergyPosConfig records.
constexpr int kAllPointsId = 1;
constexpr int kRectangleId = 2;
// A cell also takes the points this far outside it.
constexpr float kCellMargin = 8;
constexpr int kMostCellsAcross = 1000;
constexpr int kSecondsBetweenRevivals = 5;

DataNode PointsIn(const EnergyPosConfig& record) {
  return DataNode::FromJson(record.pos, fmt::format("\"pos\" of EnergyPosConfig {}", record.id));
}

// Cells count row by row from the rectangle's corner of least x and greatest z.
std::vector<Vec3> PointsOfCell(int cell, int cellsAcross) {
  const EnergyPosConfig* all = Config().EnergyPosConfigMap.Find(kAllPointsId);
  const EnergyPosConfig* rectangle = Config().EnergyPosConfigMap.Find(kRectangleId);
  if (!all || !rectangle) return {};
  const auto corners = ReadValue<std::vector<Vec3>>(PointsIn(*rectangle));
  if (corners.size() < 2) PointsIn(*rectangle).Fail("expected two corners");

  const Vec3 step = (corners[1] - corners[0]) / static_cast<float>(cellsAcross);
  const int row = cell / cellsAcross;
  const Vec3 from = corners[0] + step * Vec3(cell % cellsAcross, 0, row);
  const Vec3 to = from + step;
  auto points = ReadValue<std::vector<Vec3>>(PointsIn(*all));
  std::erase_if(points, [&](const Vec3& p) {
    return p.x < from.x - kCellMargin || p.x > to.x + kCellMargin || p.z < to.z - kCellMargin ||
           p.z > from.z + kCellMargin;
  });
  return points;
}

// Draws a cell of the spawn rectangle, never the first, and publishes its points shuffled, in place
// of any earlier ones.
class ReOrderAIPositionNode : public FlowNode {
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddValueInput("dipartNumber", dividers_);
    ports.AddFlowOutput("Out", out_);
    ports.AddFlowInput("In", [this](Flow flow) {
      const int across = std::clamp(dividers_.Get(), 0, kMostCellsAcross - 1) + 1;
      std::vector<Vec3> points = PointsOfCell(Service<Random>().Range(1, across * across), across);
      GameUtil::OutOfOrder(points);
      World().game().ReplaceActorRebornPosCollector(points, points);
      out_.Fire(flow);
    });
  }

  ValueInput<int> dividers_;
  FlowOutput out_;
};

// It stays where it died when the camera sees every point.
void PlaceOutOfSight(GameEntity& actor, const std::vector<Vec3>& points) {
  const auto unseen = std::ranges::find_if_not(points, GameUtil::IsObjectInCamera);
  if (unseen == points.end()) return;
  // The body goes there at once, or its controller would walk it into the obstacles on the way.
  const Vec3 position = *unseen - kUp * kSpawnPointHeight;
  actor.actor().gameObject->SetPosition(position);
  actor.ReplacePosition(position);
  if (NavAgent* agent = actor.actor().agent.get()) {
    agent->SetEnabled(true);
    agent->Stop();
  }
}

void BringBack(GameEntity& actor) {
  const ActorComponent& parts = actor.actor();
  GameContext& game = World().game();
  if (game.hasActorRebornPosCollector() && !game.actorRebornPosCollector().posList.empty()) {
    PlaceOutOfSight(actor, game.actorRebornPosCollector().posList);
    if (auto* mind = parts.gameObject->Get<BehaviorTreeOwner>()) mind->SetEnabled(true);
  }
  SetEnabled(parts.collider, true);
  SetEnabled(parts.characterController, true);
  SetEnabled(parts.meleeCollider, true);
  SetShown(parts.projector, true);
  // A hook that comes home as its catch dies stuns the corpse, which must not get up dizzy.
  if (auto* stun = AbilityTimeline(actor, ActorAbility::GetStuck)) stun->Stop();
  if (actor.hasActorGetStuck()) actor.RemoveActorGetStuck();
  const ActorView* view = FindActorView(actor);
  if (view && view->fanShowCtrl) view->fanShowCtrl->OnStart(actor);
  if (parts.animator) parts.animator->Play("Idle_Battle");
  if (actor.hasHealth()) actor.ReplaceHealth(actor.health().max, actor.health().max);
  actor.ReplaceActorAlive(true);
}

// Every fifth second, revives dead minions until at least so many actors are alive.
class EnemyReboardNode : public ListeningNode, public IAnyGameEndListener {
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddValueInput("at least number: ", atLeast_);
    ports.AddFlowInput("gameBegin", [this](Flow) { holder().AddAnyGameEndListener(this); });
    ports.AddFlowOutput("Out", out_);
  }
  void OnGraphStarted() override {
    EventUtil::AddListener(EmEvent::TIMESECONDUPDATE, this, &EnemyReboardNode::CheckEnemys);
  }
  void OnGraphStopped() override {
    ListeningNode::OnGraphStopped();
    EventUtil::RemoveListener(EmEvent::TIMESECONDUPDATE, this, &EnemyReboardNode::CheckEnemys);
  }
  void OnAnyGameEnd(GenericEntity&, int) override { out_.Fire(); }

  void CheckEnemys(const EventArgs& args) {
    const int second = args.Get<int>(0);
    if (second == 0 || second % kSecondsBetweenRevivals != 0) return;

    const auto binders = Service<Scene>().FindAll<ActorStatusBinder>();
    auto needed = atLeast_.Get() - std::ranges::count(binders, true, &ActorStatusBinder::isAlive);
    for (const ActorStatusBinder* binder : binders) {
      if (needed <= 0) return;
      GameEntity* actor = binder->isAlive ? nullptr : GameUtil::GetGameEntity(binder->object());
      if (!actor || actor->isPlayer() || !actor->hasActor()) continue;
      if (actor->actor().actorConfig->isBoss) continue;
      BringBack(*actor);
      --needed;
    }
  }

  ValueInput<int> atLeast_;
  FlowOutput out_;
};

}  // namespace

void RegisterSpawnNodes(TypeRegistry& types) {
  types.Add<EnemyReboardNode>("EnemyReboardNode");
  types.Add<ReOrderAIPositionNode>("ReOrderAIPositionNode");
}

}  // namespace tarsk
