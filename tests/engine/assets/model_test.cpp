#include "engine/assets/model.h"

#include <gmock/gmock.h>

#include <cstring>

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
  EXPECT_EQ(model->mesh->bounds().center, Vec3(-2.5f, 0.5f, 3));
  EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);
  EXPECT_EQ(model->FindClip("Reach")->Sample(*model->FindJoint("hand"), 0.5f, {}).position,
            Vec3(-1, 0, 0));
}

TEST(Model, ABadIndexOrRangeIsAnErrorThatNamesTheFile) {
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
    if (length >= 12) std::memcpy(&cut[8], &size, sizeof size);
    ExpectRefused(cut);
  }
}

}  // namespace
}  // namespace engine
