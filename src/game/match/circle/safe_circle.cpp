/*
 * Copies the circle's centre and radius from a blackboard that is looked up until found and then
 * kept; a key without a value leaves the old one standing.
 */
#include "game/match/circle/safe_circle.h"

#include "engine/scene/scene.h"

namespace tarsk {

void SafeCircle::Read() {
  if (!blackboard_) {
    const SceneObject* plane = Service<Scene>().Find("plane");
    blackboard_ = plane ? plane->Get<Blackboard>() : nullptr;
  }
  if (!blackboard_) return;
  centre = blackboard_->Get<Vec3>("Circle").value_or(centre);
  radius = blackboard_->Get<float>("Radius").value_or(radius);
}

}  // namespace tarsk
