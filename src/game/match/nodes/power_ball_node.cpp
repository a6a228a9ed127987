/*
 * Spawns the power balls of a match and returns them to the object pool when it ends. Each entry
 * at "In" reads the circle plan, narrows the list of free spawn points to those inside the circle,
 * and draws a random point for each ball. A drawn point leaves the list and comes back when the
 * ball's energy is eaten, if it still lies in the circle. The indices in that list refer to
 * allPosList, so the two must be kept in step.
 */
#include <algorithm>
#include <numeric>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/core/game_util.h"
#include "game/core/lookups.h"
#include "game/core/pools/object_pool_util.h"
#include "game/match/circle/circle_plan.h"
#include "game/match/nodes/listening_node.h"
#include "game/match/nodes/nodes.h"
#include "game/views/entity_link_view.h"

namespace tarsk {
namespace {

void ReturnBall(SceneObject& ball) {
  ball.SetParent(nullptr);
  GameEntity* entity = GameUtil::GetGameEntity(ball);
  if (!entity || !entity->hasProp() || !entity->prop().itemConfig) return;
  // The address is copied first, because the prop it is reached through is gone after
  // RemoveProp().
  const std::string address = entity->prop().itemConfig->prefabAddress;
  entity->RemoveProp();
  ObjectPoolUtil::PutBack(address, ball, false);
}

// Puts the plan's power balls on free spawn points inside its circle, and takes them all back at
// the end of the match. It keeps to the spawn points that were in force at its first entry.
class RandomPowerBallCreateNode : public ListeningNode,
                                  public IAnyGameEndListener,
                                  public IAnyEnergyEatListener {
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddFlowInput("In", [this](Flow) { SpawnByPlan(); });
    _powerballNode = Service<Scene>().Find("Props");
  }

  void OnGraphStarted() override {
    holder().AddAnyGameEndListener(this);
    holder().AddAnyEnergyEatListener(this);
  }

  void OnAnyEnergyEat(GenericEntity&, int, int posIndex) override {
    // An index may stand in the list only once, or two balls could be drawn for the same point.
    if (std::ranges::count(indexInCircleMap, posIndex) > 0)
      return LogError("已经存在啦:{}", posIndex);
    // The range test has to come before IsInCircle(), which uses the index on allPosList
    // unchecked.
    const bool isPoint = posIndex >= 0 && posIndex < std::ssize(allPosList);
    if (isPoint && IsInCircle(posIndex)) indexInCircleMap.push_back(posIndex);
  }

  void OnAnyGameEnd(GenericEntity&, int) override {
    if (World().game().hasPropCollector()) {
      for (auto& [kind, balls] : World().game().propCollector().propmap) {
        // The exchange leaves the map's list empty before the first ball goes back, so the
        // collector no longer refers to pooled balls.
        for (const Handle<SceneObject>& ball : std::exchange(balls, {})) {
          if (ball) ReturnBall(*ball);
        }
      }
    }
    FreeAllPoints();
  }

  void SpawnByPlan() {
    if (allPosList.empty() && World().game().hasActorRebornPosCollector()) {
      allPosList = World().game().actorRebornPosCollector().posList;
      FreeAllPoints();
    }
    if (!FindCirclePlan()) return;
    const CircleMovingData plan = *FindCirclePlan();
    circlePos = plan.circlePoint;
    raduis = static_cast<float>(plan.radius);
    // This only removes points; nothing in this function puts them back when a later circle covers
    // them.
    std::erase_if(indexInCircleMap, [this](int index) { return !IsInCircle(index); });

    // The four kinds draw from one list in this order, so a shortage hits the last ones. With 11
    // of each wanted and 30 free points, Role and Melee get 11 each, Shoot gets 8, Normal gets
    // none, and the error is logged twice.
    Spawn(AllItemsEnum::Role, plan.rolePowerballNum);
    Spawn(AllItemsEnum::Melee, plan.meleePowerballNum);
    Spawn(AllItemsEnum::Shoot, plan.shootPowerballNum);
    Spawn(AllItemsEnum::Normal, plan.normalPowerBallNum);
  }

  void Spawn(AllItemsEnum kind, int count) {
    for (int i = 0; i < count; ++i) {
      if (indexInCircleMap.empty()) return LogError("没得可用的位置点");
      // Range() has to leave out its upper bound here, since an offset equal to the size would
      // point past the last element.
      const auto drawn = indexInCircleMap.begin() +
                         Service<Random>().Range(0, static_cast<int>(indexInCircleMap.size()));
      const int index = *drawn;
      // The point is taken before the ball is made, and stays taken if CreateBall() gives up.
      indexInCircleMap.erase(drawn);
      CreateBall(kind, index);
    }
  }

  void CreateBall(AllItemsEnum kind, int index) {
    const ItemsConfig* item = Config().ItemConfigMap.Find(static_cast<int>(kind));
    if (!item) return;
    SceneObject* ball = ObjectPoolUtil::GetPooledObject(item->prefabAddress, item->prefabName);
    if (!ball) return LogWarning("get powerBall fail");
    auto* view = ball->Get<EntityLinkView>();
    if (!view) return LogWarning("the power ball {} has no view", item->prefabAddress);

    // The entity is created only after the item, the ball and its view are known, so an early
    // return leaves no entity without a ball.
    GameContext& game = World().game();
    GameEntity& entity = game.CreateEntity();
    view->Link(World(), entity);
    entity.AddProp(*item, ball, index);
    ball->SetPosition(allPosList[index]);
    if (!_powerballNode) return;
    ball->SetParent(_powerballNode.get());
    if (!game.hasPropCollector()) return;
    // OnAnyGameEnd() takes back the balls it finds in propmap, so a ball has to be entered here to
    // be returned.
    game.propCollector().propmap[kind].emplace_back(ball);
    game.ReplacePropCollector(game.propCollector().propmap);
  }

  bool IsInCircle(int index) const {
    return GameUtil::IsPostionInCircle(allPosList[index], circlePos, raduis);
  }

  // Refills the list with every index, so four points give 0, 1, 2, 3. It has to run whenever
  // allPosList changes.
  void FreeAllPoints() {
    indexInCircleMap.resize(allPosList.size());
    std::iota(indexInCircleMap.begin(), indexInCircleMap.end(), 0);
  }

  Handle<SceneObject> _powerballNode;
  std::vector<Vec3> allPosList;
  // The indices of the points that are free.
  std::vector<int> indexInCircleMap;
  Vec3 circlePos{};
  float raduis = 0;
};

}  // namespace

void RegisterPowerBallNode(TypeRegistry& types) {
  types.Add<RandomPowerBallCreateNode>("RandomPowerBallCreateNode");
}

}  // namespace tarsk
