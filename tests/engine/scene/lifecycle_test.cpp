/*
 * Checks the order of a behaviour's callbacks, and that the order holds when a callback destroys,
 * reactivates or throws. Each Witness writes its callbacks to a shared Journal, which may answer a
 * line with a reaction run in the middle of the engine's walk over the objects. Taking the journal
 * empties it, so each expectation covers only what happened since the last Take.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both witnesses and the fixture reach the same instance through LazyService.
struct Journal {
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
  std::map<std::string, std::function<void()>> reactions;
};

class Witness : public Behaviour {
  void Note(const char* what) {
    auto& journal = LazyService<Journal>();
    const std::string line = object().name + " " + what;
    journal.lines.push_back(line);
    // Taking the reaction out of the map before running it makes it happen once, even if it brings
    // about the same line again.
    if (auto reaction = journal.reactions.extract(line)) reaction.mapped()();
  }
  void OnCreate() override { Note("created"); }
  void OnEnable() override { Note("enabled"); }
  void OnStart() override { Note("started"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disabled"); }
  void OnDestroy() override { Note("destroyed"); }
};

struct Lifecycle : testing::Test, TestEngine {
  Lifecycle() {
    // The type has to be known before the JSON that names it is loaded.
    types.Add<Witness>("Witness");
    a = &Load(R"({"name": "a", "Witness": {}, "children": [{"name": "b", "Witness": {}}]})");
    b = a->Find("b");
  }

  Journal& journal = LazyService<Journal>();
  Handle<SceneObject> a, b;
};

TEST_F(Lifecycle, CallbacksComeInOrderAndStartComesOnce) {
  EXPECT_THAT(journal.Take(), ElementsAre("a created", "b created", "a enabled", "b enabled"));
  Step();
  EXPECT_THAT(journal.Take(),
              ElementsAre("a started", "b started", "a frame", "b frame", "a late", "b late"));

  b->SetActive(false);
  Step();
  b->SetActive(true);
  Step();
  // Coming back brings "b enabled" but no second "b started".
  EXPECT_THAT(journal.Take(), ElementsAre("b disabled", "a frame", "a late", "b enabled", "a frame",
                                          "b frame", "a late", "b late"));

  a->Destroy();
  EXPECT_THAT(journal.Take(),
              ElementsAre("a disabled", "b disabled", "a destroyed", "b destroyed"));
  // The handle turns false by itself once its object is destroyed.
  EXPECT_FALSE(b);
  EXPECT_EQ(scene.CountObjects(), 0);
}

TEST_F(Lifecycle, OneWhoseStartFailsGetsNoSteps) {
  journal.Take();
  journal.reactions["a started"] = [] { Fail("broken"); };
  Step();
  // Only the behaviour that failed is left out; b starts and steps as usual.
  EXPECT_THAT(journal.Take(), ElementsAre("a started", "b started", "b frame", "b late"));
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("broken"));
}

TEST_F(Lifecycle, AWalkSurvivesCallbacksThatDestroyReactivateOrThrow) {
  Step();
  journal.Take();
  // The parent is active again before the walk reaches its child, so b hears nothing at all.
  journal.reactions["a disabled"] = [&] { a->SetActive(true); };
  a->SetActive(false);
  EXPECT_THAT(journal.Take(), ElementsAre("a disabled", "a enabled"));

  journal.reactions["a frame"] = [&] {
    b->Destroy();
    scene.Create("c").Add<Witness>();
    Fail("broken");
  };
  Step();
  // The new object starts within the same step but gets no frame until the next. A failure in
  // OnFrame, unlike one in OnStart, does not cost a its late call.
  EXPECT_THAT(journal.Take(), ElementsAre("a frame", "b disabled", "b destroyed", "c created",
                                          "c enabled", "c started", "a late", "c late"));
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("broken"));
}

TEST_F(Lifecycle, AFatalFaultEndsTheFrameAndReachesTheHost) {
  Step();
  journal.Take();
  journal.reactions["a frame"] = [] { FailFatally("the profile cannot be read"); };
  // An ordinary failure is logged and the step goes on; this one leaves Step at once, so b gets no
  // frame and nothing is logged.
  EXPECT_THROW(Step(), FatalError);
  EXPECT_THAT(journal.Take(), ElementsAre("a frame"));
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Lifecycle, DelayedCallsFollowGameTimeAndEndWithTheirOwner) {
  std::vector<int> calls;
  auto& kept = a->Require<Witness>();
  kept.CallAfter(0.5f, [&] { calls.push_back(1); });
  kept.CancelCalls();
  kept.CallAfter(0.5f, [&] { calls.push_back(2); });
  b->Require<Witness>().CallAfter(0.5f, [&] { calls.push_back(3); });
  b->Destroy();

  Service<Clock>().SetTimeScale(0);
  Wait(1);
  Service<Clock>().SetTimeScale(1);
  // One frame that lasts 30 seconds must not make a call due after half a second.
  Step(1, 30);
  EXPECT_THAT(calls, IsEmpty());
  Wait(1);
  // Call 1 was cancelled and call 3 went with its owner b.
  EXPECT_THAT(calls, ElementsAre(2));
}

TEST_F(Lifecycle, OnlyChildSearchesSeeInactiveObjects) {
  b->SetActive(false);
  EXPECT_EQ(scene.Find("b"), nullptr);
  EXPECT_EQ(scene.FindAll<Witness>().size(), 1u);
  EXPECT_EQ(a->Find("b"), b.get());
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPlacementAndRefusesALoop) {
  a->SetLocalPosition({1, 0, 0});
  a->SetLocalRotation(AngleAxis(90, kUp));
  a->SetLocalScale(Vec3(2));
  b->SetLocalPosition(kForward);
  EXPECT_THROW(a->SetParent(b.get()), Error);

  b->SetParent(nullptr);
  // Doubled by the parent, (0, 0, 1) becomes (0, 0, 2); the quarter turn makes it (2, 0, 0), and
  // the parent's position adds 1 to x.
  EXPECT_LT(glm::distance(b->localPosition(), Vec3(3, 0, 0)), 1e-5f);
  EXPECT_LT(glm::distance(b->forward(), kRight), 1e-5f);
  EXPECT_EQ(b->localScale(), Vec3(2));
}

}  // namespace
}  // namespace engine
