/*
 * Plays short skill timelines and checks which presses make one hand over to another. Strike
 * builds and starts a first timeline from a check clip and a reaction row, Press feeds it input
 * frame by frame, and the tests then read which timeline is active and what the actor carries. The
 * handles first and follower belong to the latest Strike.
 */
#include <gmock/gmock.h>

#include "skill_bench.h"

namespace tarsk {
namespace {

using enum ActorAbility;

struct Combo : SkillBench {
  // The first strike, with that check clip and one reaction row, in its first frame.
  void Strike(const std::string& check, const std::string& reaction, ActorAbility next) {
    // The reaction clip covers 0.5 to 1.0 seconds, so a press at the start has to be remembered
    // until then. Six dots in Press, 0.6 seconds, are enough to reach it.
    const std::string clips = fmt::format(
        R"({{"length": 1, {}}}, {{"type": "SkillControlReactiveClip", "startTime": 0.5,
            "length": 0.5, "reactList": [{{"reactType": "{}", "ability": "{}"}}]}})",
        check, reaction, EnumName(next));
    actor.ReplaceMeleeAttackStatus(MeleeAttackStage::MeleeAttackStage1);
    // Blank controls keep the presses of one row from triggering the next.
    actor.ReplaceSkillControl({}, {}, {}, {}, {}, {}, {}, {});
    first = &Give(Melee1, clips);
    follower = &Give(next, "");
    first->Play();
  }

  // One letter a frame: L and R go down, l and r come up, and a dot is a tenth of a second.
  void Press(std::string_view presses) {
    for (const char press : presses) {
      World().input().ReplaceAttackInput(press == 'L', {}, press == 'l', {}, press == 'R', {},
                                         press == 'r', {});
      Step(1, press == '.' ? 0.1f : 0.001f);
    }
  }

  Handle<CutSceneCustomBinder> first, follower;
};

TEST_F(Combo, HandsOverOnlyOnThePressesThatItsRowAsksFor) {
  const std::string click = R"("type": "SingleClickCheckClip")";
  const std::string hold = R"("type": "HoldPressCheckClip")";
  const std::string save = R"("type": "PressControlSaveClip")";
  const std::string rightUp = R"("type": "ClickUpCheckClip", "checkType": "rightClickUp")";
  // In the second SpecialMelee row the button comes up at 0.4 seconds, before the reaction clip,
  // and the new hold from there to 0.6 is not enough to hand over.
  const struct {
    std::string check;
    const char* reaction;
    ActorAbility next;
    const char* presses;
    bool handsOver;
  } cases[] = {
      {click, "leftPress", Melee2, "L......", true},
      {click, "leftPress", Melee2, "R......", false},
      {click + R"(, "beginCheckFrame": 2)", "leftPress", Melee2, ".L.....", false},
      {click + R"(, "beginCheckFrame": 2)", "leftPress", Melee2, "..L....", true},
      {click + R"(, "checkType": "checkBoth")", "rightPress", Melee3, "R......", false},
      {save, "leftPress", Melee3, "Ll......", true},
      {save, "leftPress", Melee3, "l.L.....", false},
      {hold, "leftHoldUp", SpecialMelee, "..L....l", true},
      {hold, "leftHoldUp", SpecialMelee, "..L..lL..l", false},
      {rightUp, "rightClickUp", MeleeToShoot, "r......", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.check + " " + each.presses);
    Strike(each.check, each.reaction, each.next);
    Press(each.presses);
    EXPECT_EQ(follower->isActive(), each.handsOver);
    EXPECT_NE(first->isActive(), each.handsOver);
    if (each.handsOver && each.next != MeleeToShoot) {
      EXPECT_EQ(actor.meleeAttackStatus().meleeStage,
                CutSceneUtil::GetAttackStateByAbility(each.next));
    }
    Press("......");
    // A timeline that ends by itself ends the chain; so does the change to shooting.
    EXPECT_EQ(actor.hasMeleeAttackStatus(), each.handsOver && each.next != MeleeToShoot);
  }
  // These read what the last row leaves, so the row that changes to shooting has to stay last.
  EXPECT_TRUE(actor.isShootingStatus());
  EXPECT_FALSE(actor.skillControl().rightPressUpControl);
}

TEST_F(Combo, ATeleportStopsShortOfAMarkedTargetAheadAndOtherwiseOnlyEndsTheStrike) {
  const std::pair<Vec3, bool> cases[] = {
      {{0, 0, 3}, true}, {{0, 0, 0.4f}, false}, {{3, 0, 2}, false}};
  // This far mark stays throughout, but the nearer target decides: at 3 it gives a stop at 2.5,
  // and at 0.4 or to the side it gives none, not even at the far one.
  NewActor({0, 0, 9}).AddDamageLock({}, {}, {}, {});
  for (const auto& [position, teleports] : cases) {
    GameEntity& target = NewActor(position);
    target.AddDamageLock({}, {}, {}, {});
    Strike(R"("type": "ClickUpCheckClip")", "holdSpeedupAndleftPress", Teleport);
    Press("l......");
    EXPECT_FALSE(first->isActive());
    ASSERT_EQ(actor.hasActorTeleport(), teleports);
    if (teleports) {
      EXPECT_EQ(actor.actorTeleport().targetPostion, Vec3(0, 0, 2.5f));
      actor.RemoveActorTeleport();
    }
    target.Destroy();
  }
}

TEST_F(Combo, TheSpeedUpButtonDashesTheWayThePlayerSteers) {
  Strike(R"("type": "SpeedUpCheckClip")", "clickSpeedUp", Dash);
  // Press writes just the attack input, so the steering is set here. An x of 0.5 has to give
  // kRight, not half of it.
  World().input().inputVector().x = 0.5f;
  World().input().inputVector().speedUpOperation = true;
  Press("......");
  EXPECT_EQ(actor.actorDash().dashDirection, kRight);
  EXPECT_EQ(actor.actorMove().type, MovingStatus::Dash);
  EXPECT_FALSE(actor.hasMeleeAttackStatus());
}

}  // namespace
}  // namespace tarsk
