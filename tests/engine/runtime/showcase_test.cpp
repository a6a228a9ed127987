/*
 * Plays one whole scene through the engine: a click on a canvas button sends an animated figure
 * round a wall to a goal, while pixels show the ground, shadow, sparks and text. The button's
 * signal calls Walker::SetOff, which fills a path from the NavAgent, and Walker::OnFrame then uses
 * the path up point by point. Colours are compared with constants derived from the scene's own, so
 * the two must be changed together.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/canvas/button.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/sunlight.h"
#include "support/engine/drawing_engine.h"

namespace engine {
namespace {

// The ground's collider is 2 thick and centred at -1, so its top is at height 0. The overlay
// camera has the higher order and clears only the depth, which keeps the world visible behind the
// canvas.
constexpr std::string_view kScene = R"({
  "NavigationSurface": {"size": [24, 4, 24], "floors": ["Default"], "obstacles": ["Wall"]},
  "Sunlight": {"direction": [1, -1, 0], "light": "#FFF", "shadow": "#999"},
  "children": [
    {"position": [0, 15, -16], "rotation": [45, 0, 0],
     "Camera": {"main": true, "layers": ["Default", "Wall"], "background": "#8CF"}},
    {"MeshRenderer": {"material": {"tint": "#8C5"}}, "GroundQuad": {"size": 24},
     "BoxCollider": {"size": [24, 2, 24], "center": [0, -1, 0]}},
    {"layer": "Wall", "MeshRenderer": {"model": "Models/Ruin.glb"},
     "BoxCollider": {"size": [5, 2, 2], "center": [0, 1, 0]}},
    {"name": "Figure", "position": [0.5, 0, 6], "NavAgent": {},
     "MeshRenderer": {"model": "Models/Role101.glb"}, "Animator": {"controller": "Running"}},
    {"position": [-4, 1, -3], "ParticleSystem": {"loop": true, "rate": 40, "shape": "Cone",
      "speed": [5, 7], "gravity": 9, "size": 0.5, "colors": ["#F0F"]}},
    {"name": "Overlay", "layer": "UI", "position": [0, 100, 0],
     "Camera": {"orthographic": true, "order": 1, "layers": ["UI"], "clear": "Depth"}},
    {"layer": "UI", "Canvas": {"camera": "Overlay"}, "Raycaster": {}, "children": [
      {"Rect": {"anchor": "Bottom", "at": [0, 40], "size": [960, 440]}, "Panel": {"color": "#124"},
       "children": [
        {"name": "Chinese", "Rect": {"at": [0, 140], "size": [900, 100]},
         "Text": {"text": "绕过那堵墙", "size": 84, "color": "#FF0"}},
        {"Rect": {"at": [0, 40], "size": [900, 80]},
         "Text": {"text": "Walk round the wall", "size": 64, "color": "#0FF"}},
        {"name": "Go", "Rect": {"at": [0, -110], "size": [400, 140]}, "Button": {},
         "Panel": {"color": "#F80", "raycastTarget": true},
         "children": [{"Text": {"text": "出发 Go", "size": 64, "outline": 5}}]}]}]}]})";

constexpr Vec3 kGoal{0.5f, 0, -5};
constexpr float kPace = 4;
constexpr Vec3 kGrass = Vec3(8, 12, 5) / 15.0f;
constexpr Vec3 kShadedGrass = kGrass * 0.6f;
constexpr Vec3 kSparks{1, 0, 1}, kChineseInk{1, 1, 0}, kEnglishInk{0, 1, 1};

struct Walker : Behaviour {
  void SetOff() { object().Require<NavAgent>().CalculatePath(kGoal, path); }

  // Walks at most one stride a frame towards the first point of the path. A point within a stride
  // is dropped without moving, which also keeps a way of zero length from being normalized.
  void OnFrame() override {
    if (path.empty()) return;
    const Vec3 way = path.front() - object().position();
    const float stride = kPace * DeltaTime();
    if (glm::length(way) <= stride) {
      path.erase(path.begin());
    } else {
      object().SetRotation(LookRotation(way));
      object().SetPosition(object().position() + Normalized(way) * stride);
    }
  }

  std::vector<Vec3> path;
};

struct Showcase : testing::Test, DrawingEngine {
  // Finds the control's pixel through the overlay camera, which draws the canvas. Press and
  // release are both reported before the next frame, so the input has to keep the two apart.
  void Click(const SceneObject& control) {
    auto& input = Service<Input>();
    input.ReportMousePosition(
        scene.Find("Overlay")->Require<Camera>().WorldToScreenPoint(control.position()));
    input.ReportMouseButton(Input::kLeftButton, true);
    input.ReportMouseButton(Input::kLeftButton, false);
    Step(3);
  }
};

// Leaves its picture beside the test program, for people to look at.
TEST_F(Showcase, AButtonSendsALitAnimatedFigureRoundAWall) {
  // Written before the scene is loaded, because the figure's Animator names it.
  WriteContent("Running.json",
               R"({"type": "AnimatorController", "states": {"Run": {"loop": true}}})");
  const SceneObject& root = Load(kScene);
  SceneObject& figure = *scene.Find("Figure");
  SceneObject& go = *scene.Find("Go");
  go.Require<Button>().onClick.Connect(figure.Add<Walker>(), &Walker::SetOff);

  Wait(1);
  Draw();
  const int shadowInFirstPose = CountPixels(kShadedGrass);
  Wait(0.15f);
  Draw();
  // The figure has not set off yet, so only its animation can change the area of its shadow.
  EXPECT_NE(CountPixels(kShadedGrass), shadowInFirstPose) << "the figure does not move its limbs";
  EXPECT_TRUE(LooksLike(ColorAt(kGoal + kUp), kGrass));
  EXPECT_TRUE(LooksLike(ColorAt(kGoal + 2.0f * kRight), kGrass));
  EXPECT_GT(CountPixels(kSparks), 300);
  EXPECT_GT(CountPixels(kChineseInk), 1000);
  EXPECT_GT(CountPixels(kEnglishInk), 500);

  Click(go);
  while (figure.position().z > 0 && Service<Clock>().time() < 10) Step();
  // The wall reaches x = 2.5, and the figure is now level with its middle, so a greater x means it
  // went round and not through.
  EXPECT_GT(figure.position().x, 2.5f);
  // At 4 units a second this allows 12 units, more than the rest of the way.
  Wait(3);
  Draw();
  frame.WritePng(ExecutableFolder() + "/showcase.png");
  EXPECT_FALSE(LooksLike(ColorAt(kGoal + kUp), kGrass));
  // The light falls along (1, -1, 0), so what stands 2 above the goal darkens the ground 2 to its
  // right; the left side stays lit.
  EXPECT_TRUE(LooksLike(ColorAt(kGoal + 2.0f * kRight), kShadedGrass));
  EXPECT_TRUE(LooksLike(ColorAt(kGoal - 2.0f * kRight), kGrass));

  const Vec3 head = kGoal + 2.0f * kUp;
  const float brightnessFromTheSide = glm::length(ColorAt(head));
  // The light now comes from behind the figure as the camera sees it, so the side in view must
  // lose at least a tenth of its brightness.
  root.Require<Sunlight>().lighting.direction = {0, -0.1f, -1};
  Draw();
  EXPECT_LT(glm::length(ColorAt(head)), 0.9f * brightnessFromTheSide);
}

}  // namespace
}  // namespace engine
