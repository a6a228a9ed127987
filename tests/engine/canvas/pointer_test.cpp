/*
 * Checks how reported pointer input reaches handlers and buttons on a canvas. The scene has a
 * transparent pad that records its events, a button whose action counts clicks on that pad, and a
 * hidden cover that can block both. Tests report touches at the middle, over the button, or aside,
 * over the pad, then step frames and read what the pad has recorded.
 */
#include "canvas_fixture.h"
#include "engine/base/clock.h"
#include "engine/canvas/button.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum PointerPhase;

// Keeps only the last event of each frame.
struct Pad : Behaviour, PointerHandler, ActionSource {
  void OnPointerDown(const PointerEvent&) override { last = "down"; }
  void OnBeginDrag(const PointerEvent&) override { last = "begin"; }
  void OnDrag(const PointerEvent&) override { last = "drag"; }
  void OnPointerUp(const PointerEvent&) override { last = "up"; }
  void OnEndDrag(const PointerEvent&) override { last = "end"; }
  // A cancel skips last and goes straight to seen, so it is recorded even if the object has just
  // been hidden and gets no further OnFrame.
  void OnCancel(const PointerEvent&) override { seen.push_back("cancel"); }
  void OnFrame() override {
    if (!last.empty()) seen.push_back(std::exchange(last, ""));
  }
  Actions actions() override {
    return {{"Count", [this] { ++clicks; }}};
  }

  std::string last;
  std::vector<std::string> seen;
  int clicks = 0;
};

class Pointers : public CanvasFixture {
 protected:
  static constexpr Vec2 kAside{50, 50};

  Pointers() {
    // The type has to be registered before Show loads a scene that names it.
    types.Add<Pad>("Pad");
    Show(R"({"name": "Pad", "Image": {"raycastTarget": true, "color": "#0000"}, "Pad": {}},
            {"name": "Button", "Rect": {"size": 200}, "Button": {"target": "Pad", "action": "Count"},
             "children": [{"Panel": {"raycastTarget": true}}]},
            {"name": "Cover", "active": false, "CanvasGroup": {}, "Image": {"raycastTarget": true}})");
  }

  Pad& pad() { return The<Pad>("Pad"); }
};

TEST_F(Pointers, AWholeGestureWithinOneFrameLosesNoEvent) {
  input.ReportPointer(kDown, 0, kAside);
  input.ReportPointer(kUp, 0, kAside);
  input.ReportPointer(kDown, 1, kAside);
  input.ReportPointer(kMove, 1, kAside + 30.0f);
  // The finger went down on the pad, so letting go over the button must not click it. Five reports
  // get six frames; if they shared one, Pad would keep just the last event.
  input.ReportPointer(kUp, 1, kMiddle);
  Step(6);
  EXPECT_THAT(pad().seen, ElementsAre("down", "up", "down", "begin", "end"));
  EXPECT_EQ(pad().clicks, 0);
}

TEST_F(Pointers, ASecondFingerPressesAButtonButDoesNotDisturbTheFirst) {
  input.ReportPointer(kDown, 0, kAside);
  Step();
  Tap(kMiddle, 1);
  // The first finger still holds the pad, so this third one must leave no second "down" or "up"
  // there.
  Tap(kAside, 2);
  EXPECT_EQ(pad().clicks, 1);
  EXPECT_THAT(pad().seen, ElementsAre("down"));
}

TEST_F(Pointers, APressIsCancelledWhenItsTargetHidesOrTheFocusGoes) {
  input.ReportPointer(kDown, 0, kAside);
  input.ReportPointer(kDown, 1, kMiddle);
  Step(2);
  EXPECT_TRUE(The<Button>("Button").pressed());
  pad().object().SetActive(false);
  Step();
  EXPECT_THAT(pad().seen, ElementsAre("down", "cancel"));
  input.ReportFocusLost();
  Step(2);
  EXPECT_FALSE(The<Button>("Button").pressed());
  EXPECT_EQ(pad().clicks, 0);
  // The pad's press ended when it was hidden, so losing the focus must not cancel it a second
  // time.
  EXPECT_EQ(pad().seen.size(), 2u);
}

TEST_F(Pointers, OnlyAnUncoveredInteractableButtonClicksAndTimeNeedNotRun) {
  Service<Clock>().SetTimeScale(0);
  The<Button>("Button").interactable = false;
  // Each stage puts one obstacle in the way and the next removes it: a disabled button, a cover, a
  // release elsewhere. The pad lies under the middle too, so its empty record shows that a blocked
  // press does not fall through.
  Tap(kMiddle);
  The<Button>("Button").interactable = true;
  The<CanvasGroup>("Cover").object().SetActive(true);
  Tap(kMiddle);
  The<CanvasGroup>("Cover").blocksRaycasts = false;
  input.ReportPointer(kDown, 0, kMiddle);
  input.ReportPointer(kUp, 0, kAside);
  Step(2);
  EXPECT_EQ(pad().clicks, 0);
  EXPECT_THAT(pad().seen, ElementsAre());
  Tap(kMiddle);
  EXPECT_EQ(pad().clicks, 1);
}

TEST_F(Pointers, AnUnknownActionIsReported) {
  Load(R"({"name": "Buy", "Pad": {}, "Button": {"target": ".", "action": "Cuont"}})");
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("Cuont")));
}

}  // namespace
}  // namespace engine
