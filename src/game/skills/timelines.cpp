/*
 * Takes timelines from the object pool, binds them to an actor, and starts or restarts them.
 */
#include "game/skills/timelines.h"

#include "game/core/pools/object_pool_util.h"

namespace tarsk {

CutSceneCustomBinder* SpawnTimeline(GameEntity& actor, const std::string& address) {
  SceneObject* object = ObjectPoolUtil::GetPooledObject(address);
  if (!object) return nullptr;
  auto& timeline = object->Require<CutSceneCustomBinder>();
  timeline.InitWithActor(actor, address);
  timeline.SetPoolAddress(address);
  return &timeline;
}

void PlayTimeline(CutSceneCustomBinder& timeline) {
  timeline.object().SetActive(true);
  timeline.Play();
}

// Stops first, because Play alone would let a timeline that is playing already go on from where it
// is.
void RestartTimeline(CutSceneCustomBinder& timeline) {
  timeline.Stop();
  PlayTimeline(timeline);
}

}  // namespace tarsk
