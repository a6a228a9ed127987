/*
 * Checks where canvas layout puts objects and how much of them is drawn. The placement tests load
 * a few rects, change the window, the parent or the visibility, run a frame and compare centres in
 * window pixels, with y pointing up. The drawing test bypasses the screen and gives the canvases a
 * sprite batch that measures area.
 */
#include "canvas_fixture.h"
#include "engine/canvas/image.h"

namespace engine {
namespace {

using Layout = CanvasFixture;

TEST_F(Layout, FollowsTheWindowWithoutEverCroppingTheReferenceSize) {
  Show(
      R"({"name": "Bar", "Rect": {"anchor": "TopEdge", "size": [0, 200], "margins": 20, "maxWidth": 1200},
           "children": [{"name": "Gear", "active": false,
                         "Rect": {"anchor": "Right", "at": [-20, 0], "size": 80}}]})");
  // For 1920 x 960 the height decides the scale, so a pixel is two units and the canvas is 3840
  // wide. The bar stops at 1200, centred, with its right edge at 2520; the gear's centre is 20 +
  // 40 units further in, at 2460, which is pixel 1230.
  const struct {
    Vec2 window, gear;
  } cases[] = {{{540, 960}, {500, 900}}, {{1080, 2520}, {1000, 2400}}, {{1920, 960}, {1230, 900}}};
  for (const auto& [window, gear] : cases) {
    Service<Application>().screenSize = window;
    Step();
    EXPECT_EQ(OnScreen("Bar/Gear"), gear) << window.x;
  }
}

TEST_F(Layout, KeepsWhatCodeDoesToTheObject) {
  Show(R"({"name": "Side", "Rect": {"anchor": "Left", "size": 400}},
          {"name": "Coin", "Rect": {"anchor": "TopRight", "pivot": 0.5, "size": 10}})");
  SceneObject& coin = The<Rect>("Coin").object();
  coin.SetPosition(camera().ScreenToWorldPoint({100, 500, 10}));
  coin.SetParent(&The<Rect>("Side").object());
  Step();
  EXPECT_EQ(OnScreen("Side/Coin"), Vec2(100, 500));
  // The coin is at (200, 1000) in canvas units and the top right corner of Side at (400, 1160),
  // which leaves (-200, -160). Passing false below keeps this offset instead of the place, now
  // from the canvas corner (1080, 1920).
  EXPECT_EQ(glm::round(coin.Require<Rect>().anchoredPosition()), Vec2(-200, -160));

  coin.SetParent(scene.Find("Canvas"), false);
  Step();
  EXPECT_EQ(OnScreen("Coin"), Vec2(440, 880));
}

TEST_F(Layout, RowsAndColumnsCloseUpOverHiddenChildren) {
  Show(R"({"name": "Row", "Rect": {}, "LinearLayout": {"spacing": 20}, "children": [
            {"name": "A", "Rect": {"size": 100}}, {"name": "B", "Rect": {"size": 100}},
            {"name": "C", "Rect": {"size": 60}}]},
          {"name": "Column", "Rect": {}, "LinearLayout": {"vertical": true}, "children": [
            {"name": "A", "Rect": {"anchor": "Top", "size": 100}},
            {"name": "B", "Rect": {"anchor": "Top", "size": 40}}]})");
  The<Rect>("Row/B").object().SetActive(false);
  Step();
  // A, the gap and C take 100 + 20 + 60 = 180 units. A's centre is thus 40 units left of the
  // middle, or 20 pixels; B adds neither its width nor a second gap.
  EXPECT_EQ(OnScreen("Row/A"), kMiddle + Vec2(-20, 0));
  EXPECT_EQ(OnScreen("Row/C"), kMiddle + Vec2(30, 0));
  EXPECT_EQ(OnScreen("Column/B"), kMiddle + Vec2(0, -60));
}

// Adds up the area that is drawn, in canvas units, weighted by its opacity.
struct InkMeter : SpriteBatch {
  void Add(const std::shared_ptr<Picture>&, const SpriteQuad& q) override {
    // Half the cross product of the diagonals is the area of a flat quad. The camera shows 60
    // world units for 1920 canvas units, so a world unit is 32 of them.
    const Vec3 normal = glm::cross(q[2].position - q[0].position, q[3].position - q[1].position);
    ink += glm::length(normal) / 2 * q[0].color.a * (1920 / 60) * (1920 / 60);
  }
  void AddGlyph(const std::shared_ptr<Picture>& picture, const SpriteQuad& quad,
                const GlyphStyle&) override {
    Add(picture, quad);
  }

  float ink = 0;
};

TEST_F(Layout, DrawsTheFilledPartOfWhatIsShown) {
  Show(R"({"name": "Group", "CanvasGroup": {"alpha": 0.5}, "Canvas": {"space": "Nested"},
           "children": [{"name": "Bar", "Rect": {"size": 100}, "Image": {}}]})");
  const auto ink = [this] {
    InkMeter meter;
    for (Canvas* canvas : scene.FindAll<Canvas>()) canvas->EmitSprites(camera(), meter);
    return meter.ink;
  };
  for (const ImageFill fill : {ImageFill::Horizontal, ImageFill::Radial}) {
    // A wedge of 45 degrees from the centre holds an eighth of a square, so 0.375 of a turn covers
    // the same area as 0.375 of the width. The full bar is 100 x 100 at half opacity, hence 5000.
    for (const float amount : {0.0f, 0.375f, 1.0f}) {
      The<Image>("Group/Bar").fill = fill;
      The<Image>("Group/Bar").fillAmount = amount;
      EXPECT_NEAR(ink(), 5000 * amount, 1);
    }
  }
  The<Canvas>("Group").SetEnabled(false);
  EXPECT_EQ(ink(), 0);
}

}  // namespace
}  // namespace engine
