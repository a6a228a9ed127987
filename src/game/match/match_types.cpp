/*
 * Enters the classes of the match into a TypeRegistry, each under a text name. Seven are added
 * directly, and the graph nodes and tasks come in through one function for each group.
 */
#include "game/match/match_types.h"

#include "engine/base/type_registry.h"
#include "game/match/circle/circle_check_logic.h"
#include "game/match/circle/circle_node_logic.h"
#include "game/match/dormant/aiming_trial.h"
#include "game/match/dormant/circle_logic.h"
#include "game/match/hover.h"
#include "game/match/nodes/nodes.h"
#include "game/match/tasks/tasks.h"

namespace tarsk {

void RegisterMatchTypes(TypeRegistry& types) {
  types.Add<CircleCheckLogic>("CircleCheckLogic");
  types.Add<CircleLogic>("CircleLogic");
  types.Add<CircleNodeLogic>("CircleNodeLogic");
  types.Add<Hover>("Hover");
  types.Add<Ball>("Ball");
  types.Add<VAttr>("VAttr");
  types.Add<VAttrB>("VAttrB");
  // The node classes sit in unnamed namespaces of their own .cpp files, so they can be added only
  // from there.
  RegisterSignalNodes(types);
  RegisterStepNodes(types);
  RegisterPlanNodes(types);
  RegisterSpawnNodes(types);
  RegisterPowerBallNode(types);
  RegisterActionTasks(types);
  RegisterSearchTasks(types);
  RegisterConditionTasks(types);
  RegisterAnimatorTasks(types);
}

}  // namespace tarsk
