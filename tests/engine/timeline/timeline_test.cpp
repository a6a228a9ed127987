/*
 * Checks the order in which a timeline enters and exits its clips, at any speed and when a clip
 * acts on its own timeline, and that a path is measured by length. Marks write "+name" on entry
 * and "-name" on exit into a shared Script, so a whole run reads as one string.
 */
#include "engine/timeline/timeline.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/codecs.h"
#include "engine/timeline/bezier_path.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

struct Script {
  std::string heard;
  std::map<std::string, std::function<void()>> reactions;
};

struct Mark : TimelineClip {
  void DeclareFields(Fields& f) override { TimelineClip::DeclareFields(f("name", name)); }
  void OnEnter() override { Note("+" + name); }
  void OnExit() override { Note("-" + name); }
  static void Note(const std::string& what) {
    auto& script = LazyService<Script>();
    script.heard += what;
    // Removed before it runs, so a reaction that restarts the timeline is not set off again by the
    // second run.
    if (auto reaction = script.reactions.extract(what)) reaction.mapped()();
  }

  std::string name;
};

struct TimelinePlay : testing::Test, TestEngine {
  // The clips are listed against their order in time. Clip b enters and exits at the same moment,
  // a ends just as c begins, and c would last until 9.5 but is cut off by the timeline's length of
  // 1.
  Timeline& Make() {
    types.Add<Mark>("Mark");
    return Load(R"({"Timeline": {"length": 1, "groups": [{"type": "TimelineGroup", "tracks": [
      {"type": "TimelineTrack", "clips": [
        {"type": "Mark", "name": "c", "startTime": 0.5, "length": 9},
        {"type": "Mark", "name": "b", "startTime": 0.25, "length": 0},
        {"type": "Mark", "name": "a", "length": 0.5}]}]}]}})")
        .Require<Timeline>();
  }

  Timeline& timeline = Make();
  Script& script = LazyService<Script>();
};

TEST_F(TimelinePlay, EveryClipEntersAndExitsInOrderAtAnySpeed) {
  // At 500 a hundredth of a second covers five times the whole length, so one frame may pass all
  // the clips and still has to report each.
  for (const float speed : {1.0f, 500.0f}) {
    timeline.playbackSpeed = speed;
    timeline.Play();
    Wait(1.1f);
    EXPECT_EQ(std::exchange(script.heard, ""), "+a+b-b-a+c-c");
    EXPECT_FALSE(timeline.isActive());
  }
}

TEST_F(TimelinePlay, ASecondPlayIsRefusedAndTimeScaleZeroHoldsIt) {
  timeline.Play();
  Wait(0.3f);
  timeline.Play();
  Service<Clock>().SetTimeScale(0);
  Wait(2);
  timeline.Stop();
  timeline.Stop();
  // A single "+a" shows that the second Play did not start over. Stopping exits the open clip a,
  // the second Stop does nothing, and c is never entered.
  EXPECT_EQ(script.heard, "+a+b-b-a");
}

TEST_F(TimelinePlay, AClipMayStopRestartHideOrDestroyItsOwnTimeline) {
  const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
      {"+b", [&] { timeline.Stop(); }, "+a+b-b-a"},
      {"-a", [&] { timeline.Stop(), timeline.Play(); }, "+a+b-b-a+a+b-b-a+c-c"},
      {"-c", [&] { timeline.Play(); }, "+a+b-b-a+c-c+a+b-b-a+c-c"},
      {"+a", [&] { timeline.object().SetActive(false); }, "+a-a"},
      {"+c", [&] { timeline.object().Destroy(); }, "+a+b-b-a+c-c"},
  };
  for (const auto& [moment, reaction, expected] : cases) {
    script = {"", {{moment, reaction}}};
    // The case that hides the object leaves it inactive for the next one.
    timeline.object().SetActive(true);
    timeline.Play();
    Wait(2.5f);
    EXPECT_EQ(script.heard, expected);
  }
}

TEST_F(TimelinePlay, ABezierPathIsWalkedByLength) {
  const auto& path = Load(R"({"position": [0, 1, 0], "BezierPath": {"points": [
    {"position": [0, 0, 0]}, {"position": [2, 0, 0]}, {"position": [2, 0, 6]}]}})")
                         .Require<BezierPath>();
  // The stretches are 2 and 6 long, so half of 8 is 4: all of the first and 2 of the second,
  // raised by the object's height of 1. Halving by the number of points would give the corner (2,
  // 1, 0).
  EXPECT_LT(glm::distance(path.PointAt(0.5f), Vec3(2, 1, 2)), 1e-3f);
  // Beyond 1 the path stays at its end.
  EXPECT_EQ(path.PointAt(2), Vec3(2, 1, 6));
}

}  // namespace
}  // namespace engine
