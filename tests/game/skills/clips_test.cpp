/*
 * Plays skill clips on an actor and looks at what they do to it and to the world. Give builds a
 * timeline from the clips' JSON, which acts as Wait and Step let time pass after Play. The tests
 * check the effect and also what remains once the timeline ends, is stopped or loses its actor.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "game/skills/clips/boost_clip.h"
#include "skill_bench.h"

namespace tarsk {
namespace {

using enum ActorAbility;
using Clips = SkillBench;

TEST_F(Clips, AThrowAddsTheBonusesAndUsesUpTheAimButTheDeadDoNotThrow) {
  actor.actor().actorConfig->attribute.hookLength = 6;
  actor.AddAttributeEnhance({}, {{AttributeEnum::hookLength, 1.5f}});
  actor.AddAIShootAiming({1, 9, 0});
  auto& timeline = Give(NormalShoot, R"({"type": "RealShootOutClip"})");
  // The dead go first, as a living throw uses up the aim.
  for (const bool alive : {false, true}) {
    actor.ReplaceActorAlive(alive);
    timeline.Play();
    Wait(1.1f);
    EXPECT_NE(actor.hasAIShootAiming(), alive);
  }

  std::vector<ShootHookComponent> shots;
  for (GameEntity& shot : World().game().GetEntities(GameMatcher::ShootHook())) {
    shots.push_back(shot.shootHook());
  }
  ASSERT_EQ(shots.size(), 1u);
  // The aim of (1, 9, 0) loses its height, and the length is 6 + 1.5.
  EXPECT_EQ(shots[0].direction, kRight);
  EXPECT_EQ(shots[0].length, 7.5f);
}

TEST_F(Clips, AKnockBackMovesAlongTheGroundForItsOwnTimeAtEveryHit) {
  auto& timeline = Give(AttackBack, R"({"type": "VectorMoveClip", "length": 1})");
  for (const float expected : {2.0f, 4.0f}) {
    // At 0.02 a step the 0.19 seconds are used up on the tenth, so the push lasts 0.2 and covers
    // 10 * 0.2 = 2. Over the clip's length of 1 it would cover 10.
    actor.ReplaceExtraPlayerMove({0, 1, 1}, 0.19f, 10);
    timeline.Play();
    Step(60, 0.02f);
    EXPECT_LT(glm::distance(actor.position().value, Vec3(0, 0, expected)), 1e-4f);
    EXPECT_FALSE(actor.hasExtraPlayerMove());
  }
}

TEST_F(Clips, AStunEndsFreeUnlessAnotherHookHolds) {
  auto& timeline = Give(GetStuck, R"({"type": "ActorStuckClip"})");
  // The free case goes first, as the test leaves the hook on the actor.
  for (const bool hooked : {false, true}) {
    actor.ReplaceActorGetStuck(true, false);
    if (hooked) actor.AddBeHooked(1, {}, {});
    timeline.Play();
    Step();
    EXPECT_EQ(actor.actorMove().type, MovingStatus::Dizzy);
    Wait(1.1f);
    EXPECT_EQ(actor.actorGetStuck().isStucking, hooked);
    EXPECT_EQ(actor.actorMove().type, MovingStatus::Stop);
  }
}

TEST_F(Clips, WhatATimelineChangedIsPutBackWhenItIsCutShort) {
  SceneObject& camera = scene.Create("Main Camera");
  actor.actor().actorConfig->attribute.attackRate = 1;
  actor.actor().actorConfig->attribute.meleeSpeedValue = 0.1f;
  actor.AddAttributeEnhance({}, {{AttributeEnum::meleeSpeed, 5.0f}});
  auto& timeline = Give(Melee1, R"({"type": "TimeScaleClip", "timeScale": 0.5},
    {"type": "ScreenShockClip"}, {"type": "ActingLockClip", "moveFlag": true},
    {"type": "SkillClipSpeedUpByAttryClip", "attriType": "meleeSpeed"})");
  timeline.Play();
  Step();
  // Lifted from outside, the lock must be back after the next frame.
  actor.ReplaceActingLock(false, false);
  Step();
  EXPECT_TRUE(actor.actingLock().actorMoveLock);
  // 1 + 5 * 0.1, from the bonus and meleeSpeedValue.
  EXPECT_EQ(timeline.playbackSpeed, 1.5f);
  EXPECT_EQ(Service<Clock>().timeScale(), 0.5f);
  EXPECT_GT(camera.position().x, 0);

  timeline.Stop();
  EXPECT_FALSE(actor.actingLock().actorMoveLock);
  EXPECT_EQ(timeline.playbackSpeed, 1);
  EXPECT_EQ(Service<Clock>().timeScale(), 1);
  EXPECT_EQ(camera.position().x, 0);
}

TEST_F(Clips, ABoostSpansItsWholeTimelineAndLeavesTheBonusAtItsMaximum) {
  constexpr AttributeEnum kDamage = AttributeEnum::meleeDamage;
  World().game().SetGameConfig({}, {}, {}, {}, {}, {}, {}, {}, {{kDamage, {kDamage, 2, 3, 0}}}, {},
                               {}, {}, {}, {}, {}, {}, {}, {}, {});
  actor.AddAttributeEnhance({}, {{kDamage, 1.0f}});
  auto& timeline = Give(Dash, R"({"type": "AttributeExtralAddedClip"})");
  timeline.getClip<AttributeExtralAddedClip>()->attributeType = kDamage;
  timeline.length = 4;
  timeline.Play();
  Wait(3.9f);
  // The bonus starts at 1, stands at 2 + 3 = 5 while the timeline's 4 seconds run, and ends at 2,
  // not back at 1.
  EXPECT_EQ(AttributeBonus(actor, kDamage), 5);
  Wait(0.2f);
  EXPECT_EQ(AttributeBonus(actor, kDamage), 2);
}

TEST_F(Clips, ATimelineNeverActsOnTheEntityThatTookItsActorsPlace) {
  Give(NormalShoot, R"({"type": "ChangeShootClip", "startTime": 0.2, "length": 0.8})").Play();
  Step();
  actor.Destroy();
  GameEntity& successor = NewActor(Vec3(0));
  // The new actor reuses the destroyed one's object, so an address alone cannot tell them apart.
  // Without that the test would prove nothing, hence the assert.
  ASSERT_EQ(&successor, &actor);
  Wait(0.5f);
  EXPECT_FALSE(successor.isShootingStatus());
}

}  // namespace
}  // namespace tarsk
