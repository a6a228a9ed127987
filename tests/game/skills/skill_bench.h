/*
 * Builds the smallest world in which a skill timeline can play: two input entities, an actor with
 * its scene body, and timelines loaded from JSON. NewActor makes further actors, while Give always
 * equips the fixture's own one.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/core/lookups.h"
#include "game/skills/binder.h"
#include "game/skills/skills_types.h"
#include "support/engine/test_engine.h"

namespace tarsk {

// A bare actor, and timelines made of the clips that a test names. No system runs.
struct SkillBench : testing::Test, TestEngine {
  SkillBench() {
    // The types have to be registered before Give loads its JSON. The member actor is created
    // before this body runs, so NewActor must not depend on anything done here.
    RegisterSkillsTypes(types);
    World().input().CreateEntity().AddAttackInput({}, {}, {}, {}, {}, {}, {}, {});
    World().input().CreateEntity().AddInputVector({}, {}, {}, {}, {}, {}, {}, {}, {}, {});
  }

  GameEntity& NewActor(const Vec3& position) {
    SceneObject& body = scene.Create("Body");
    body.SetPosition(position);
    GameEntity& entity = World().game().CreateEntity();
    entity.AddActor(&body, {}, {}, &body, {}, {}, {}, {}, {}, {}, {}, {}, {},
                    std::make_shared<ActorConfig>(), {});
    entity.AddActorId(body.instanceId());
    entity.AddActorAlive(true);
    // Body and entity get the same position by hand, as no system runs to align them.
    entity.AddPosition(position);
    entity.AddActorMove(3, MovingStatus::Move);
    entity.AddSkill({});
    entity.AddCutsceneCollector({});
    entity.AddExtraControl(false, false, true);
    return entity;
  }

  // A timeline of one second, as that ability of the actor.
  CutSceneCustomBinder& Give(ActorAbility ability, const std::string& clips) {
    // The clips are comma-separated JSON objects without brackets; an empty string gives an empty
    // track.
    auto& timeline = Load(R"({"CutSceneCustomBinder": {"_attackRateEffective": true, "groups": [
      {"type": "AGEGroup", "tracks": [{"type": "AbilityTrack", "clips": [)" +
                          clips + "]}]}]}}")
                         .Require<CutSceneCustomBinder>();
    actor.actor().actorConfig->abilityConfigs.push_back({ability, EnumName(ability)});
    // Giving an ability again points this entry at the newer timeline, while the config list keeps
    // both rows.
    actor.skill().abilities[ability] = &timeline;
    timeline.InitWithActor(actor, EnumName(ability));
    return timeline;
  }

  GameEntity& actor = NewActor(Vec3(0));
};

}  // namespace tarsk
