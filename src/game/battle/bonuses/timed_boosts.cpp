/*
 * Each boost request starts two things side by side: a countdown dial on the actor's HUD, and a
 * timeline on the actor itself. The request names its actor by id, and it is skipped when that
 * actor is gone, has no place to keep timelines, or would gain zero. Timelines are spawned on
 * first use and kept with the actor by attribute, so later boosts restart them.
 */
#include "game/battle/bonuses/timed_boosts.h"

#include "engine/canvas/image.h"
#include "game/skills/clips/boost_clip.h"
#include "game/skills/timelines.h"
#include "game/views/actor_parts.h"
#include "game/views/hud_view.h"

namespace tarsk {
namespace {

// Stopping first lets a boost that is still running start over with the new length, so a repeat
// renews the time instead of adding to it.
void PlayBoost(CutSceneCustomBinder& timeline, const ActorTimeLimitAttriAddedComponent& boost) {
  timeline.Stop();
  timeline.length = boost.enhanceConfig.timeLast;
  if (auto* clip = timeline.getClip<AttributeExtralAddedClip>()) {
    clip->attributeType = boost.attriType;
  }
  PlayTimeline(timeline);
}

void Boost(GameEntity& actor, const ActorTimeLimitAttriAddedComponent& boost) {
  auto& timelines = actor.actorTimeLimitAttribute().extralAttriAddedTimeMap;
  if (const auto known = timelines.ValueOr(boost.attriType)) return PlayBoost(*known, boost);

  for (const ActorBuffConfig& row : actor.actor().actorConfig->attributeLimitTimeAddedList) {
    if (row.ability != ActorBuff::extralAttribute) continue;
    CutSceneCustomBinder* timeline = SpawnTimeline(actor, row.agePath);
    if (!timeline) continue;
    // Kept under the attribute, so that the next boost of this kind finds it above and spawns
    // nothing.
    timelines[boost.attriType] = timeline;
    PlayBoost(*timeline, boost);
  }
}

}  // namespace

AttributeTimeLimitAddedSystem::AttributeTimeLimitAddedSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::ActorTimeLimitAttriAdded().Added()}) {}

void AttributeTimeLimitAddedSystem::Execute(EntitySpan<GameEntity> requests) {
  for (GameEntity& request : requests) {
    const ActorTimeLimitAttriAddedComponent& boost = request.actorTimeLimitAttriAdded();
    GameEntity* actor = FindActor(boost.actorId);
    if (!actor || !actor->hasActorTimeLimitAttribute()) continue;
    if (boost.enhanceConfig.timelyAddedValue == 0) continue;
    ShowCountdown(*actor, boost.attriType);
    Boost(*actor, boost);
  }
}

void AttributeTimeLimitAddedSystem::ShowCountdown(const GameEntity& actor,
                                                  AttributeEnum attribute) {
  const HudView* hud = FindHudView(actor);
  const SceneObject* badges = hud ? hud->object().Find("TimeLimit") : nullptr;
  // The badges are ordered by attribute value, counted from 1: value 3 picks child 2.
  SceneObject* badge = badges ? badges->child(static_cast<int>(attribute) - 1) : nullptr;
  const SceneObject* cooling = badge ? badge->Find("Cooling") : nullptr;
  Image* dial = cooling ? cooling->Get<Image>() : nullptr;
  const AttriEnhanceConfig* config = Config().attriEnhanceMap.Find(attribute);
  if (!dial || !config) return;

  Handle<Tween>& countdown = countdowns_[attribute];
  // Two tweens would otherwise both write the same dial.
  if (countdown) countdown->Kill();
  badge->SetActive(true);
  dial->fillAmount = 1;
  countdown = &Animate(*dial)
                   .Vary(1, 0, config->timeLast, [dial](float left) { dial->fillAmount = left; })
                   .OnComplete([dial] {
                     // The dial's parent is the badge, so this hides the whole badge once the time
                     // is up.
                     dial->object().parent()->SetActive(false);
                     dial->fillAmount = 1;
                   });
}

}  // namespace tarsk
