/*
 * Tests the animator through what a player would see: where a sword lies that follows the hand
 * joint of an animated figure. The fixture writes a model and a controller as content, loads a
 * scene from them and keeps the animator. Each test then plays states or sets parameters, lets
 * engine time pass with Step or Wait, and checks the state's name, the normalized time or the
 * sword. Errors are expected in the engine's log, or thrown while a bad controller loads.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "support/engine/test_engine.h"
#include "support/engine/test_model.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Animation : testing::Test, TestEngine {
  Animator& LoadFigure() {
    WriteContent("Figure.glb", TestModelBytes());
    // A transition without "from" applies in every state, even from Hit into Hit. Hit plays its
    // clip at double speed, so the 2 seconds of Reach take it 1.
    WriteContent("Figure.json", R"({"type": "AnimatorController",
      "parameters": {"pace": "Int", "hurt": "Trigger", "stunned": "Bool"},
      "states": {"Rest": {"loop": true}, "Walk": {"clip": "Reach", "loop": true},
                 "Hit": {"clip": "Reach", "speed": 2}, "Raise": {}, "Lunge": {"clip": "Reach"}},
      "transitions": [{"to": "Hit", "when": ["hurt"], "fade": 0},
                      {"to": "Raise", "when": ["stunned"]},
                      {"from": ["Rest"], "to": "Walk", "when": ["pace > 1"], "fade": 0},
                      {"from": ["Hit"], "to": "Rest", "when": ["!stunned"], "exitTime": 0.9}]})");
    return Load(R"({"Animator": {"controller": "Figure"}, "children": [
      {"name": "Body", "scale": 2, "MeshRenderer": {"model": "Figure.glb"}},
      {"name": "Sword", "BoneAttachment": {"model": "Body", "joint": "hand"}}]})")
        .Require<Animator>();
  }

  void ExpectSwordAt(Vec3 place) {
    EXPECT_LT(glm::distance(scene.Find("Sword")->position(), place), 0.01f);
  }

  // The base classes are built before this member, so the engine is there when the figure loads.
  Animator& animator = LoadFigure();
};

TEST_F(Animation, ALoopWrapsAndAnyOtherClipHoldsItsEndAtTheAnimatorsSpeed) {
  animator.Play("Walk");
  Wait(2.5f);
  // Reach moves the sword by -4 a second for 2 seconds: 2.5 wraps to 0.5, which gives -2.
  ExpectSwordAt({-2, 0, 0});
  animator.CrossFade("Walk", 0.5f);
  animator.speed = 2;
  Wait(0.25f);
  // Fading into the state that already plays does not restart it: 0.25 seconds at speed 2 lead
  // from 2.5 to 3, which wraps to 1.
  ExpectSwordAt({-4, 0, 0});

  Service<Clock>().SetTimeScale(0);
  Wait(1);
  // Three seconds of a 2-second clip; the second waited at time scale 0 added nothing.
  EXPECT_NEAR(animator.normalizedTime(), 1.5f, 0.001f);
  Service<Clock>().SetTimeScale(1);
  animator.Play("Lunge");
  Wait(2.25f);
  // 4.5 seconds into a clip that does not loop, the sword stays at its end, 2 * -4. Wrapped, it
  // would be at -2.
  ExpectSwordAt({-8, 0, 0});
}

TEST_F(Animation, CrossFadesBlendAndAnInterruptedOneDoesNotJump) {
  animator.CrossFade("Raise", 0.5f);
  Wait(0.5f);
  ExpectSwordAt({0, 2, 0});

  animator.CrossFadeInFixedTime("Rest", 0.5f);
  Step(1, 0);
  // None of the new fade has passed yet, so the sword must still be where the last one left it.
  ExpectSwordAt({0, 2, 0});
  Wait(0.25f);
  // Halfway the sword is at 1.5 and not at 1, half of where it began, because what fades out goes
  // on moving.
  ExpectSwordAt({0, 1.5f, 0});
  Wait(0.3f);
  ExpectSwordAt({0, 0, 0});
  EXPECT_FALSE(animator.inTransition());
}

TEST_F(Animation, TransitionsFollowParametersTriggersAndExitTimes) {
  animator.SetInteger("pace", 1);
  Step();
  EXPECT_EQ(animator.stateName(), "Rest");
  animator.SetInteger("pace", 2);
  Step();
  EXPECT_EQ(animator.stateName(), "Walk");

  animator.SetInteger("pace", 0);
  // Hit leaves at 0.9 of its second. The second trigger starts it over; without that it would have
  // left for Rest during the second 0.8.
  for (int hit = 0; hit < 2; ++hit) {
    animator.SetTrigger("hurt");
    Wait(0.8f);
    EXPECT_EQ(animator.stateName(), "Hit");
  }
  Wait(0.2f);
  EXPECT_EQ(animator.stateName(), "Rest");

  animator.SetBool("stunned", true);
  Wait(1);
  EXPECT_EQ(animator.stateName(), "Raise");
  // One second of two: a bool that stays true does not start Raise again with each frame.
  EXPECT_NEAR(animator.normalizedTime(), 0.5f, 0.001f);
}

TEST_F(Animation, BeingEnabledAgainStartsFromTheDefaultState) {
  animator.SetBool("stunned", true);
  Wait(1);
  animator.object().SetActive(false);
  animator.object().SetActive(true);
  // The bool set before must not lead the figure straight back to Raise.
  Step();
  EXPECT_EQ(animator.stateName(), "Rest");
  ExpectSwordAt({0, 0, 0});
}

TEST_F(Animation, AMissingClipOrJointIsReportedOnceInTheNameOfTheModel) {
  WriteContent("Odd.json", R"({"type": "AnimatorController", "parameters": {},
    "states": {"Rest": {"clip": "Dance"}}, "transitions": []})");
  constexpr std::string_view kOdd = R"({"Animator": {"controller": "Odd"}, "children": [
    {"name": "Body", "MeshRenderer": {"model": "Figure.glb"}},
    {"name": "Tail", "BoneAttachment": {"model": "Body", "joint": "tail"}}]})";
  Load(kOdd);
  // The second scene and its being enabled again repeat both faults, yet each may be logged once.
  SceneObject& second = Load(kOdd);
  second.SetActive(false);
  second.SetActive(true);
  Step();
  EXPECT_THAT(std::exchange(log.errors, {}),
              testing::UnorderedElementsAre(
                  "Figure.glb: there is no clip \"Dance\" for Odd",
                  "Figure.glb: there is no joint \"tail\" for \"Tail\" to follow"));
}

TEST_F(Animation, UnknownNamesAreReported) {
  animator.Play("Dance");
  // "pace" is known, but as an Int, so setting it as a float is reported too.
  animator.SetFloat("pace", 2);
  Step();
  EXPECT_EQ(animator.stateName(), "Rest");
  EXPECT_THAT(std::exchange(log.errors, {}),
              testing::ElementsAre(HasSubstr("Dance"), HasSubstr("pace")));

  // In turn: a state that is not there, a parameter that is not there, and an operator that is not
  // read although "n" exists.
  for (const char* transition :
       {R"({"to": "B"})", R"({"to": "A", "when": ["m"]})", R"({"to": "A", "when": ["n >= 1"]})"}) {
    WriteContent("Bad.json", fmt::format(R"({{"type": "AnimatorController", "states": {{"A": {{}}}},
      "parameters": {{"n": "Int"}}, "transitions": [{}]}})",
                                         transition));
    // The three controllers share one name, so whatever is kept under it has to go before the next
    // is read.
    Service<ContentLibrary>().FreeUnreferenced();
    EXPECT_THAT(ErrorOfLoading(R"({"Animator": {"controller": "Bad"}})"),
                testing::AllOf(HasSubstr("Bad.json"), HasSubstr("transitions")));
  }
}

}  // namespace
}  // namespace engine
