/*
 * Feeds ImportModel small GLB files built in memory and checks the geometry, colours, picture and
 * errors that come out. TestModelBytes supplies a sound model in which a test replaces one piece
 * of text by another, so the first text has to be spelled just as the model's JSON has it. Damaged
 * models go through ExpectRefused, which accepts nothing but a ContentError that names the file.
 */
#include "engine/assets/model.h"

#include <gmock/gmock.h>

#include <cstring>

#include "engine/base/files.h"
#include "support/engine/log_recorder.h"
#include "support/engine/temporary_folder.h"
#include "support/engine/test_model.h"

namespace engine {
namespace {

void ExpectRefused(const std::string& bytes) {
  EXPECT_THAT([&] { ImportModel(bytes, "Bad.glb"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("Bad.glb")));
}

TEST(Model, IsMirroredIntoOurSpaceAndStillFacesTheSameWay) {
  const auto model = ImportModel(
      TestModelBytes(R"("mesh": 0)", R"("mesh": 0, "translation": [2, 0, 3])"), "Good.glb");
  const auto corner = [&](int i) {
    return model->mesh->vertices()[model->mesh->triangles()[i]].position;
  };
  // The translation of 2 along x ends up in -2.5, so x is negated while y and z are kept.
  EXPECT_EQ(model->mesh->bounds().center, Vec3(-2.5f, 0.5f, 3));
  // Negating a single axis reverses this cross product, so the importer has to exchange two
  // corners of a triangle as well, or its front would become its back.
  EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);
  // A clip's positions need the same mirroring as the mesh, or the joint would move to the wrong
  // side.
  EXPECT_EQ(model->FindClip("Reach")->Sample(*model->FindJoint("hand"), 0.5f, {}).position,
            Vec3(-1, 0, 0));
}

TEST(Model, ItsLinearColoursBecomeTheDisplayColoursTheyStandFor) {
  const auto model = ImportModel(
      TestModelBytes(R"("indices": 1}]}],)", R"("indices": 1, "material": 0}]}], "materials": [
        {"pbrMetallicRoughness": {"baseColorFactor": [0.0109601, 0.017642, 0.06301, 0.5]}}],)"),
      "Models/Navy.glb");
  const Color shown = model->mesh->vertices()[0].color;
  // A linear 0.0109601 is about 0.1059 in sRGB, and that times 255 is 27, or 0x1B. Alpha is no
  // colour and passes through as it is.
  EXPECT_EQ(Vec3(std::round(shown.r * 255), std::round(shown.g * 255), std::round(shown.b * 255)),
            Vec3(0x1B, 0x24, 0x47));
  EXPECT_EQ(shown.a, 0.5f);
}

TEST(Model, ABadIndexOrRangeIsAnErrorThatNamesTheFile) {
  // Each pair is a sound text and its faulty replacement. The huge count is 2^62 + 1: times an
  // element size of 4 bytes it wraps round to 4 in 64 bits, so a range check that simply
  // multiplies would let it pass. The last row moves a range of 116 bytes by 4, so that it ends at
  // 120.
  const std::pair<const char*, const char*> faults[] = {
      {R"("nodes": [0])", R"("nodes": [7])"},
      {R"("children": [1])", R"("children": [1, 0])"},
      {R"("mesh": 0)", R"("mesh": 1)"},
      {R"("mesh": 0)", R"("mesh": 0, "skin": 0)"},
      {R"("POSITION": 0)", R"("POSITION": 9)"},
      {R"("POSITION": 0)", R"("POSITION": 2)"},
      {R"("POSITION": 0)", R"("POSITION": 3)"},
      {R"("POSITION": 0)", R"("POSITION": 0, "NORMAL": 3)"},
      {R"("indices": 1)", R"("indices": 2)"},
      {R"("indices": 1)", R"("indices": 99)"},
      {R"("indices": 1)", R"("indices": 1, "material": 0)"},
      {R"("sampler": 0)", R"("sampler": 1)"},
      {R"("node": 1)", R"("node": -3)"},
      {R"("output": 3)", R"("output": 0)"},
      {R"("bufferView": 0)", R"("bufferView": 1)"},
      {R"("byteOffset": 92)", R"("byteOffset": 96)"},
      {R"("count": 3)", R"("count": 4611686018427387905)"},
      {R"("byteLength": 116)", R"("byteLength": 116, "byteOffset": 4)"}};
  for (const auto& [sound, faulty] : faults) {
    SCOPED_TRACE(faulty);
    ExpectRefused(TestModelBytes(sound, faulty));
  }
}

TEST(Model, AFileCutAnywhereIsAnErrorThatNamesIt) {
  const std::string bytes = TestModelBytes();
  for (size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    std::string cut = bytes.substr(0, length);
    ExpectRefused(cut);
    // Also when the size in its header has been made to agree.
    const auto size = static_cast<uint32_t>(length);
    // A GLB header has 12 bytes and keeps the total size in the last four, so a shorter cut has no
    // such field to overwrite. Once the size agrees, comparing it with the length finds nothing,
    // and the checks further in must notice the cut.
    if (length >= 12) std::memcpy(&cut[8], &size, sizeof size);
    ExpectRefused(cut);
  }
}

constexpr Pixel kOrange{255, 128, 0, 255};

// The test model with these parts and materials, which may use one image: an orange PNG.
std::string TexturedModelBytes(std::string_view parts, std::string_view materials) {
  Picture orange(2, 2);
  std::ranges::fill(orange.EditRows(0, 2), kOrange);
  // The PNG passes through this folder only to become a data URI, so the returned model does not
  // need the folder.
  const TemporaryFolder folder;
  orange.WritePng(folder / "orange.png");
  return TestModelBytes(
      R"([{"attributes": {"POSITION": 0}, "indices": 1}]}],)",
      fmt::format(R"([{}]}}], "materials": {}, "textures": [{{"source": 0}}],
                     "images": [{{"uri": "{}"}}],)",
                  parts, materials, DataUri("image/png", ReadFile(folder / "orange.png"))));
}

TEST(Model, ItsBaseColourTextureIsItsPictureWhenAllItsTrianglesShareIt) {
  // The closing brace is left off so that a caller can still add a material to the part.
  constexpr std::string_view kPart = R"({"attributes": {"POSITION": 0}, "indices": 1)";
  const std::string textured = R"({"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}})";
  const LogRecorder log;
  const auto model = ImportModel(
      TexturedModelBytes(fmt::format(R"({0}, "material": 0}}, {0}, "material": 1}})", kPart),
                         fmt::format("[{0}, {0}]", textured)),
      "Models/Textured.glb");
  ASSERT_TRUE(model->picture);
  EXPECT_EQ(model->picture->At(1, 1), kOrange);
  EXPECT_EQ(model->mesh->vertices()[0].color, Color());

  // In turn: a part without a material, a material without a texture, and a texture that uses
  // another set of coordinates.
  const struct {
    std::string parts, materials;
  } notShared[] = {
      {fmt::format(R"({0}, "material": 0}}, {0}}})", kPart), fmt::format("[{}]", textured)},
      {fmt::format(R"({0}, "material": 0}}, {0}, "material": 1}})", kPart),
       fmt::format(R"([{}, {{"pbrMetallicRoughness": {{}}}}])", textured)},
      {fmt::format(R"({}, "material": 0}})", kPart),
       R"([{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0, "texCoord": 1}}}])"}};
  for (const auto& [parts, materials] : notShared) {
    SCOPED_TRACE(parts + materials);
    EXPECT_FALSE(ImportModel(TexturedModelBytes(parts, materials), "Models/Mixed.glb")->picture);
  }
  // The recorder was there before the first import, so exactly three warnings also mean that the
  // shared texture caused none.
  EXPECT_THAT(log.warnings, testing::ElementsAre(
                                testing::HasSubstr("Models/Mixed.glb: its textures are not drawn"),
                                testing::HasSubstr("Mixed.glb"), testing::HasSubstr("Mixed.glb")));
}

}  // namespace
}  // namespace engine
