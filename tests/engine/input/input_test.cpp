/*
 * Checks how Input turns raw reports into the state of one frame. Reports pile up until BeginFrame
 * takes them in; key and button states, keystrokes and pointer changes are then read for that
 * frame.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum PointerPhase;

std::vector<PointerPhase> Phases(const Input& input) {
  std::vector<PointerPhase> phases;
  for (const PointerChange& change : input.pointerChanges()) phases.push_back(change.phase);
  return phases;
}

TEST(Input, EdgesLastOneFrameAndRepeatsAndKeysInAFieldOnlyType) {
  Input input;
  input.ReportKey(Key::W, true);
  input.ReportKey(Key::A, true);
  input.ReportKey(Key::A, false);
  input.BeginFrame();
  // The fields are held, pressed and released. A key that goes down and up between two frames is
  // not held but shows both edges, so a quick tap is not lost.
  EXPECT_THAT(input.key(Key::W), FieldsAre(true, true, false));
  EXPECT_THAT(input.key(Key::A), FieldsAre(false, true, true));

  input.ReportKey(Key::W, true);
  input.BeginFrame();
  EXPECT_THAT(input.key(Key::W), FieldsAre(true, false, false));
  EXPECT_THAT(input.key(Key::A), FieldsAre(false, false, false));
  // The repeated W is a keystroke for typing but not a new press.
  EXPECT_EQ(input.keystrokes().size(), 1u);

  input.textCaret = Vec2(0);
  input.ReportKey(Key::A, true);
  input.BeginFrame();
  EXPECT_THAT(input.key(Key::A), FieldsAre(false, false, false));
}

TEST(Input, OnlyTheLeftButtonIsAPointerAndLosingFocusLetsGoOfEverything) {
  Input input;
  input.ReportMousePosition({5, 5});
  input.ReportMouseButton(1, true);
  input.ReportMouseButton(Input::kLeftButton, true);
  input.ReportMousePosition({9, 5});
  input.ReportKey(Key::D, true);
  input.BeginFrame();
  EXPECT_THAT(Phases(input), ElementsAre(kDown, kMove));

  input.ReportFocusLost();
  input.ReportMouseButton(Input::kLeftButton, false);
  input.BeginFrame();
  // The cancel has already ended the pointer, so the late release of the button adds no second
  // change.
  EXPECT_THAT(Phases(input), ElementsAre(kCancel));
  EXPECT_FALSE(input.key(Key::D).held);
  EXPECT_TRUE(input.mouseButton(1).released);
}

}  // namespace
}  // namespace engine
