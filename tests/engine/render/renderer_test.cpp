/*
 * Draws small scenes built from JSON and compares single pixels, pixel counts and draw statistics
 * with values worked out by hand. The fixture sets up a square screen and a camera above the
 * origin; a case then adds tiles, lines, models or sprites, calls Draw and looks the picture up by
 * world position through ColorAt. A change to a component or material shows only after the next
 * Draw, so several cases alter one thing and draw again.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_batch.h"
#include "support/engine/drawing_engine.h"
#include "support/engine/test_model.h"

namespace engine {
namespace {

constexpr Vec3 kBlack{0}, kWhite{1}, kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Squares of side 4 in a row along x, the first at the origin.
struct PictureRow : SpriteSource {
  void EmitSprites(const Camera&, SpriteBatch& batch) override {
    Vec3 center{};
    for (const auto& picture : pictures) {
      // Row 0 of a picture (v = 0) goes to the far side: for the first square corner(0, 0) is (-2,
      // 0, 2) and corner(1, 1) is (2, 0, -2).
      const auto corner = [&](float u, float v) {
        return SpriteVertex{center + Vec3(4 * u - 2, 0, 2 - 4 * v), {u, v}};
      };
      batch.Add(picture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
      // A null picture takes up its place too, so the third of a row is centred at x = 8.
      center.x += 4;
    }
  }

  std::vector<std::shared_ptr<Picture>> pictures;
};

// Looks straight down on 20 by 20 units.
struct Drawing : testing::Test, DrawingEngine {
  Drawing() {
    // The orthographic size is half the height seen, so 200 pixels cover 20 units, ten to a unit.
    Service<Application>().screenSize = {200, 200};
    Load(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "Camera": {
      "main": true, "orthographic": true, "orthographicSize": 10, "layers": ["Default"]}})");
  }

  MeshRenderer& AddTile(Vec3 position, float size, Vec3 color) {
    auto& tile = Load(R"({"MeshRenderer": {"material": {"lit": false}}, "GroundQuad": {}})")
                     .Require<MeshRenderer>();
    tile.object().SetPosition(position);
    tile.object().SetLocalScale(Vec3(size));
    tile.material.tint = {color.r, color.g, color.b};
    return tile;
  }

  // Refers to the renderer's own counters, so it is bound once and read after each Draw.
  const RenderStatistics& statistics = display.renderer().statistics();
};

TEST_F(Drawing, NearSurfacesHideFarOnesAndBlendedOnesMixFromFarToNear) {
  // The nearer blue pane is added first, so the order of adding is the reverse of the order of
  // mixing. Over red, half green gives (0.5, 0.5, 0), then half blue gives (0.25, 0.25, 0.5).
  for (const auto& [height, color] : {std::pair(3, kBlue), std::pair(2, kGreen)}) {
    Material& glass = AddTile({0, height, 0}, 4, color).material;
    glass.blend = Blend::Alpha;
    glass.tint.a = 0.5f;
  }
  // Covers x from 1 to 3 above the panes, which reach x = 2, so at 1.5 it must hide them.
  AddTile({2, 5, 0}, 2, kWhite);
  AddTile({0, 0, 0}, 10, kRed);
  AddTile({-4, 1, 0}, 1, kBlue).material.blend = Blend::Additive;
  // Half a turn about x makes the tile face away from the camera.
  AddTile({0, 1, 4}, 1, kWhite).object().SetRotation(FromEuler({180, 0, 0}));
  Draw();

  EXPECT_TRUE(LooksLike(ColorAt({0, 0, 0}), {0.25f, 0.25f, 0.5f}));
  EXPECT_TRUE(LooksLike(ColorAt({1.5f, 0, 0}), kWhite));
  EXPECT_TRUE(LooksLike(ColorAt({-4, 0, 0}), kRed + kBlue));
  EXPECT_TRUE(LooksLike(ColorAt({0, 0, 4}), kRed)) << "a back face shows";
}

TEST_F(Drawing, ShadowsFallAlongTheLightAndDoNotAddUp) {
  // Along this direction a shadow moves one unit in x for each unit it falls: the caster at height
  // 4 darkens x from 3 to 5, the one at height 6 from 4 to 6.
  Load(R"({"Sunlight": {"direction": [1, -1, 0], "shadow": "#808080"}})");
  AddTile({0, 0, 0}, 20, kWhite);
  AddTile({0, 4, 0}, 2, kRed).shadows = true;
  AddTile({-1, 6, 0}, 2, kRed).shadows = true;
  // The view ends at x = -10, yet this shadow falls around x = -7, so casters cannot be dropped
  // for being out of the camera's view.
  AddTile({-13, 6, 5}, 2, kRed).shadows = true;
  Draw();

  // The three points lie in the first shadow, in both and in the second; the overlap must stay at
  // 0.5 and not fall to 0.25.
  for (float x : {3.5f, 4.5f, 5.5f}) EXPECT_TRUE(LooksLike(ColorAt({x, 0, 0}), Vec3(0.5f))) << x;
  EXPECT_TRUE(LooksLike(ColorAt({-7, 0, 5}), Vec3(0.5f))) << "its caster is out of view";
  EXPECT_TRUE(LooksLike(ColorAt({2, 0, 0}), kWhite));
}

TEST_F(Drawing, CopiesShareACallAndWhatIsOutOfViewCostsNothing) {
  const std::shared_ptr<Mesh> mesh = AddTile({0, 0, 5}, 1, kGreen).mesh;
  for (int x = -40; x <= 40; x += 4) AddTile({x, 0, 0}, 1, kRed).mesh = mesh;
  Draw();

  EXPECT_EQ(statistics.drawCalls, 2);
  // Of the 21 red tiles only those at x = -8, -4, 0, 4 and 8 are in view; with the green one that
  // makes six quads of two triangles.
  EXPECT_EQ(statistics.triangles, 2 * 6);
  EXPECT_TRUE(LooksLike(ColorAt({8, 0, 0}), kRed));
  EXPECT_TRUE(LooksLike(ColorAt({0, 0, 5}), kGreen));
}

TEST_F(Drawing, SlantedEdgesAreSmoothed) {
  AddTile({0, 0, 0}, 10, kWhite).object().SetRotation(FromEuler({0, 30, 0}));
  Draw();
  // Pixels neither white nor black are mixed edge pixels. The outline is 40 units or 400 pixels
  // long; without smoothing the count would be 0.
  EXPECT_GT(200 * 200 - CountPixels(kWhite) - CountPixels(kBlack), 200);
}

TEST_F(Drawing, CamerasComposeByOrderAndSeeOnlyTheirLayers) {
  AddTile({0, 5, 0}, 10, kRed);
  // Lies five units below the red tile, so it shows only because the upper camera draws later,
  // with the depth cleared, and does not see the red one.
  AddTile({0, 0, 0}, 2, kGreen).object().layer = LayerNamed("UI");
  auto& upper = Load(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "Camera": {
    "order": 1, "layers": ["UI"], "clear": "Depth", "background": "#00F"}})")
                    .Require<Camera>();
  Service<Application>().screenSize = {150, 90};
  Draw();
  EXPECT_TRUE(LooksLike(ColorAt({0, 0, 0}), kGreen));
  EXPECT_TRUE(LooksLike(ColorAt({4, 0, 0}), kRed));

  upper.clear = CameraClear::Color;
  Draw();
  EXPECT_TRUE(LooksLike(ColorAt({4, 0, 0}), kBlue));
  // Now the upper camera draws first and the main one covers its picture.
  upper.order = -1;
  Draw();
  EXPECT_TRUE(LooksLike(ColorAt({0, 0, 0}), kRed));
}

TEST_F(Drawing, AShaderReadsItsFloatsAndABrokenOneIsReportedOnce) {
  // The comparison yields 1 or 0 for red, which makes a red disc of radius _dis on black.
  WriteContent("Disc.frag", R"(uniform float _dis;
    vec4 Shade() { return vec4(length(vWorld.xz) < _dis, 0, 0, 1); })");
  WriteContent("Broken.frag", "vec4 Shade() { return nothing; }");
  Material& disc = AddTile({0, 0, 0}, 20, kWhite).material;
  disc.shader = Service<ContentLibrary>().Load<Shader>("Disc.frag");
  // Lies above the disc, which must still show: a material whose shader does not compile draws
  // nothing.
  AddTile({0, 1, 0}, 20, kWhite).material.shader =
      Service<ContentLibrary>().Load<Shader>("Broken.frag");

  for (float radius : {5.0f, 3.0f}) {
    disc.SetFloat("_dis", radius);
    Draw();
    EXPECT_TRUE(LooksLike(ColorAt({radius - 0.5f, 0, 0}), kRed));
    EXPECT_TRUE(LooksLike(ColorAt({radius + 0.5f, 0, 0}), kBlack));
  }
  // This material never sets _dis, so it reads 0 and no length is below that. The 3 left by the
  // other material would turn the origin red.
  AddTile({0, 2, 0}, 20, kWhite).material.shader = disc.shader;
  Draw();
  EXPECT_TRUE(LooksLike(ColorAt({0, 0, 0}), kBlack)) << "another material's value shows";
  EXPECT_THAT(std::exchange(log.errors, {}),
              testing::ElementsAre(testing::HasSubstr("Broken.frag")));
}

TEST_F(Drawing, ALineKeepsItsWidthRoundCornersAndRepeatedPoints) {
  // The doubled point makes a stretch without length, and so without a direction to lay the width
  // across.
  Load(R"({"LineRenderer": {"width": 2, "flat": true,
    "points": [[-6, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 6], [3, 0, 9]]}})");
  Draw();
  // Half the width is 1. The last point is about 0.71 from the corner at (0, 0, 6) but beyond the
  // straight ends of both stretches, so only a round corner covers it.
  for (Vec3 on : {Vec3(-3, 0, 0.7f), Vec3(-0.7f, 0, 3), Vec3(-0.7f, 0, 6.1f)}) {
    EXPECT_TRUE(LooksLike(ColorAt(on), kWhite));
  }
  for (Vec3 off : {Vec3(-3, 0, 1.3f), Vec3(1.3f, 0, 3)})
    EXPECT_TRUE(LooksLike(ColorAt(off), kBlack));
}

TEST_F(Drawing, AModelShowsItsOwnPictureUnderAMaterialThatHasNone) {
  const auto filled = [](Pixel pixel) {
    auto picture = std::make_shared<Picture>(2, 2);
    std::ranges::fill(picture->EditRows(0, 2), pixel);
    return picture;
  };
  auto& tile = AddTile(Vec3(0), 4, kWhite);
  auto model = std::make_shared<Model>();
  // The tile gives up its mesh, so shape and picture both have to come from the model.
  model->mesh = std::exchange(tile.mesh, nullptr);
  model->picture = filled({255, 0, 0, 255});
  tile.model = model;
  Draw();
  EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), kRed));

  tile.material.picture = filled({0, 0, 255, 255});
  Draw();
  EXPECT_TRUE(LooksLike(ColorAt(Vec3(0)), kBlue));
}

// A white quad, 1 wide and 4 tall, skinned to the joint "hips" as many tools export a figure: built
// lying along z, stood up by its root "Armature", which also doubles its size.
std::string RiggedFigureBytes() {
  // The members leave no padding, so the byte offsets in the JSON (0, 48, 96, 160, 176) and the
  // size of 240 follow from their order and sizes and must change with them.
  constexpr struct {
    float corners[12] = {-0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 0, 4, -0.5f, 0, 4};
    // Both faces.
    uint32_t indices[12] = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
    // Stored by columns: it moves by -1 along z and so cancels the joint's translation in the rest
    // pose, which leaves only the turn and the doubling of "Armature".
    float inverseBind[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -1, 1};
    uint8_t joints[16] = {};
    float weights[16] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  } kBuffer;
  return ModelBytes(
      R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
      "nodes": [{"name": "Armature", "rotation": [-0.7071068, 0, 0, 0.7071068], "scale": [2, 2, 2],
                 "children": [1]},
                {"name": "hips", "translation": [0, 0, 1]}, {"name": "Figure", "mesh": 0, "skin": 0}],
      "skins": [{"joints": [1], "inverseBindMatrices": 2}],
      "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 3, "WEIGHTS_0": 4},
                                  "indices": 1}]}],
      "accessors": [
        {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "type": "VEC3", "count": 4},
        {"bufferView": 0, "byteOffset": 48, "componentType": 5125, "type": "SCALAR", "count": 12},
        {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "type": "MAT4", "count": 1},
        {"bufferView": 0, "byteOffset": 160, "componentType": 5121, "type": "VEC4", "count": 4},
        {"bufferView": 0, "byteOffset": 176, "componentType": 5126, "type": "VEC4", "count": 4}],
      "bufferViews": [{"buffer": 0, "byteLength": 240}], "buffers": [{"byteLength": 240}]})",
      {reinterpret_cast<const char*>(&kBuffer), sizeof kBuffer});
}

TEST_F(Drawing, ARiggedModelThatNothingAnimatesStandsInItsRestPose) {
  Camera::Main()->object().SetPosition({0, 0, -10});
  Camera::Main()->object().SetRotation({});
  auto& figure = Load(R"({"MeshRenderer": {"material": {"lit": false}}})").Require<MeshRenderer>();
  figure.model = ImportModel(RiggedFigureBytes(), "Models/Figure.glb");
  // Stood at the foot of the view, it is seen though where it was built is out of sight.
  for (const float foot : {-4.0f, -15.0f}) {
    SCOPED_TRACE(foot);
    figure.object().SetPosition({0, foot, 0});
    Draw();
    // Doubled, the quad is 2 wide and 8 tall, so 7.5 up and 0.8 aside are on it, 8.5 up or 1.2
    // aside are not.
    const float chest = foot + 7.5f;
    for (const Vec3 on : {Vec3(0, chest, 0), Vec3(0.8f, chest, 0), Vec3(-0.8f, chest, 0)}) {
      EXPECT_TRUE(LooksLike(ColorAt(on), kWhite)) << on.x << ", " << on.y;
    }
    for (const Vec3 off : {Vec3(0, foot + 8.5f, 0), Vec3(1.2f, chest, 0), Vec3(-1.2f, chest, 0)}) {
      EXPECT_TRUE(LooksLike(ColorAt(off), kBlack)) << off.x << ", " << off.y;
    }
  }
}

TEST_F(Drawing, PicturesShareACallStayUprightAndShowTheirEdits) {
  const auto paint = [](Picture& picture, int top, int rows, Pixel pixel) {
    std::ranges::fill(picture.EditRows(top, rows), pixel);
  };
  auto& row = scene.Create("Row").Add<PictureRow>();
  row.pictures = {std::make_shared<Picture>(30, 30), std::make_shared<Picture>(400, 400), nullptr};
  paint(*row.pictures[0], 0, 30, {255, 0, 0, 255});
  // Ten picture rows fall on one screen pixel, so it must average them to half green; picking a
  // single row would give full green or none.
  for (int y = 0; y < 400; y += 2) paint(*row.pictures[1], y, 1, {0, 255, 0, 255});
  Draw();
  EXPECT_EQ(statistics.drawCalls, 1);
  EXPECT_TRUE(LooksLike(ColorAt({1.95f, 0, 1.95f}), kRed)) << "a neighbour bleeds in";
  EXPECT_TRUE(LooksLike(ColorAt({4, 0, 0}), kGreen / 2.0f));
  EXPECT_TRUE(LooksLike(ColorAt({8, 0, 0}), kWhite));

  // Rows 3 to 11 cover z from 1.6 down to 0.4; an upside-down picture would show the blue at z =
  // -1 instead.
  paint(*row.pictures[0], 3, 9, {0, 0, 255, 255});
  Draw();
  EXPECT_TRUE(LooksLike(ColorAt({0, 0, 1}), kBlue));
  EXPECT_TRUE(LooksLike(ColorAt({0, 0, -1}), kRed));
}

}  // namespace
}  // namespace engine
