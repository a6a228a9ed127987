/*
 * Lets a test read and work the screens by the names of their objects. A name is looked up among
 * the active objects below the canvas, and the pointer router then decides whether a press at the
 * control's centre would reach it. Input is reported first and a frame is run after it, so that
 * the game can respond before the call returns. Nothing is cached: each call searches the scene as
 * it stands.
 */
#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/canvas/button.h"
#include "engine/canvas/pointer_router.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "support/game/playtest.h"

namespace tarsk {
namespace {

constexpr int kFinger = 0;
// Another, since the first may be steering.
constexpr int kTappingFinger = 1;

void CollectShown(const SceneObject& below, std::span<const std::string_view> names,
                  std::vector<SceneObject*>& found) {
  for (int i = 0; i < below.childCount(); ++i) {
    SceneObject& child = *below.child(i);
    // An inactive object hides everything below it, so its whole branch is skipped.
    if (!child.activeSelf()) continue;
    const bool matches = child.name == names.front();
    if (matches && names.size() == 1) {
      found.push_back(&child);
    } else {
      // A match uses up one name and other objects use none. For "Shop/Close" the search below
      // Shop is for "Close" alone, at any depth.
      CollectShown(child, names.subspan(matches ? 1 : 0), found);
    }
  }
}

std::vector<SceneObject*> ShownAs(std::string_view name) {
  std::vector<SceneObject*> found;
  const SceneObject* canvas = Service<Scene>().Find("Canvas");
  if (canvas) CollectShown(*canvas, Split(name, '/'), found);
  return found;
}

std::optional<Vec2> ReachablePoint(const SceneObject& control) {
  const Camera& camera = *control.GetInParents<Canvas>()->EventCamera();
  const Vec2 point = camera.WorldToScreenPoint(control.Require<Rect>().WorldCenter());
  const Behaviour* handler = Service<PointerRouter>().HandlerAt(point);
  // The handler must sit on the control itself: something lying over its centre, or a child that
  // takes the press, puts it out of reach.
  return handler && &handler->object() == &control ? std::optional(point) : std::nullopt;
}

std::optional<Vec2> ReachablePoint(std::string_view name) {
  // Several shown objects may share the name; the first in tree order that can be reached is
  // taken.
  for (const SceneObject* control : ShownAs(name)) {
    if (const std::optional<Vec2> point = ReachablePoint(*control)) return point;
  }
  return std::nullopt;
}

}  // namespace

bool Playtest::Shows(std::string_view name) const { return !ShownAs(name).empty(); }

bool Playtest::CanTap(std::string_view name) const { return ReachablePoint(name).has_value(); }

Vec2 Playtest::PointOf(std::string_view name) const {
  const std::optional<Vec2> point = ReachablePoint(name);
  if (!point) Fail(fmt::format("\"{}\" is {}", name, Shows(name) ? "out of reach" : "not shown"));
  // Relies on Fail throwing, since an empty optional must not be read.
  return *point;
}

void Playtest::Tap(std::string_view name) { TapAt(PointOf(name)); }

void Playtest::TapAt(Vec2 point, float frameSeconds) {
  for (const PointerPhase phase : {PointerPhase::kDown, PointerPhase::kUp}) {
    Service<Input>().ReportPointer(phase, kTappingFinger, point);
    Step(1, frameSeconds);
  }
}

std::vector<Vec2> Playtest::ReachableButtons() const {
  std::vector<Vec2> points;
  for (const Button* button : Service<Scene>().FindAll<Button>()) {
    const std::optional<Vec2> point = ReachablePoint(button->object());
    // A button can receive the pointer and still be disabled, so both are checked.
    if (point && button->interactable) points.push_back(*point);
  }
  return points;
}

std::string Playtest::Read(std::string_view name) const { return LabelOf(name).text(); }

Text& Playtest::LabelOf(std::string_view name) const {
  const std::vector<SceneObject*> labels = ShownAs(name);
  // Two labels of one name are an error too, as either could be the one meant.
  if (labels.size() != 1) Fail(fmt::format("{} objects are shown as \"{}\"", labels.size(), name));
  return labels.front()->Require<Text>();
}

void Playtest::Press(Vec2 position) {
  // Kept because Release is given no position and lifts the finger where it last was.
  finger_ = position;
  Service<Input>().ReportPointer(PointerPhase::kDown, kFinger, finger_);
  Step();
}

void Playtest::DragTo(Vec2 position) {
  finger_ = position;
  Service<Input>().ReportPointer(PointerPhase::kMove, kFinger, finger_);
  Step();
}

void Playtest::Release() {
  Service<Input>().ReportPointer(PointerPhase::kUp, kFinger, finger_);
  Step();
}

void Playtest::Type(std::string text) {
  Service<Input>().ReportText(std::move(text));
  Step();
}

void Playtest::WatchVideo(std::string_view button) {
  Tap(button);
  // The video must be seen to start first; otherwise the wait for its end could succeed before it
  // had begun. Each wait has WaitUntil's default of 10 seconds.
  Await("the video", [this] { return CanTap("SkipVideo"); });
  Await("the end of the video", [this] { return !Shows("SkipVideo"); });
  Step(2);
}

}  // namespace tarsk
