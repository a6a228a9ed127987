#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/content_library.h"
#include "engine/assets/model.h"
#include "engine/base/files.h"
#include "support/engine/test_engine.h"
#include "support/engine/test_model.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kBuffers = R"("buffers": [{"byteLength": 116}])";
constexpr size_t kBufferSize = 116;

// A model in Models/ whose buffer, the same as the test model's own, lies in a file of its own.
struct ModelFiles : testing::Test, TestEngine {
  ModelFiles() {
    WriteFile(folder / "outside.bin", buffer);
    WriteContent("Models/Beside.bin", buffer);
    WriteContent("Buffers/Shared.bin", buffer);
    std::filesystem::create_symlink(folder / "outside.bin", folder / "content/Models/Link.bin");
    std::filesystem::create_symlink(folder.path(), folder / "content/Models/Out");
  }

  static std::string WithBuffer(const std::string& uri) {
    return TestModelBytes(kBuffers,
                          fmt::format(R"("buffers": [{{"byteLength": 116, "uri": "{}"}}])", uri));
  }

  std::shared_ptr<Model> LoadModel(const std::string& bytes) {
    WriteContent(fmt::format("Models/M{}.glb", ++models), bytes);
    return Service<ContentLibrary>().Load<Model>(fmt::format("Models/M{}.glb", models));
  }

  const std::string buffer = TestModelBytes().substr(TestModelBytes().size() - kBufferSize);
  int models = 0;
};

TEST_F(ModelFiles, ABufferIsFoundBesideItsModelOrWhereverItLeadsWithinTheContent) {
  for (const std::string& uri :
       std::vector<std::string>{"Beside.bin", "./Beside.bin", "../Buffers/Shared.bin",
                                "Be%73ide.bin", DataUri("application/octet-stream", buffer)}) {
    SCOPED_TRACE(uri);
    EXPECT_EQ(LoadModel(WithBuffer(uri))->mesh->triangles().size(), 3);
  }
}

TEST_F(ModelFiles, AFileOutsideTheContentIsRefusedUnreadInTheNameOfTheModelAndItsUri) {
  // Each of these would find a whole buffer, were it read.
  const std::pair<std::string, std::string> refused[] = {
      {folder / "outside.bin", "leads out of the content folders"},
      {"../../outside.bin", "leads out of the content folders"},
      {"../Models/../../outside.bin", "leads out of the content folders"},
      {"file://" + folder / "outside.bin", "leads out of the content folders"},
      {"Link.bin", "leads out of the content folders"},
      {"Out/outside.bin", "leads out of the content folders"},
      {"Missing.bin", "names no file in the content folders"}};
  for (const auto& [uri, problem] : refused) {
    SCOPED_TRACE(uri);
    EXPECT_THAT(
        [&] { LoadModel(WithBuffer(uri)); },
        ThrowsMessage<ContentError>(AllOf(HasSubstr(fmt::format("Models/M{}.glb", models + 1)),
                                          HasSubstr(fmt::format("\"{}\" {}", uri, problem)))));
    // An image is held to the same rule, though the model could do without it.
    EXPECT_THAT(
        [&] {
          LoadModel(TestModelBytes(
              kBuffers, fmt::format(R"({}, "images": [{{"uri": "{}"}}])", kBuffers, uri)));
        },
        ThrowsMessage<ContentError>(HasSubstr(fmt::format("\"{}\" {}", uri, problem))));
  }
}

TEST_F(ModelFiles, ALinkIsFollowedOnlyWhileItStaysInTheContent) {
  std::filesystem::create_symlink(folder / "content/Buffers/Shared.bin",
                                  folder / "content/Models/Inward.bin");
  EXPECT_EQ(LoadModel(WithBuffer("Inward.bin"))->mesh->triangles().size(), 3);
  EXPECT_EQ(Service<ContentLibrary>().ReadBytesIfThere("Models/Inward.bin").bytes, buffer);
  EXPECT_EQ(Service<ContentLibrary>().ReadBytesIfThere("Models/Link.bin").bytes, std::nullopt);
}

TEST(ModelFile, ARequiredExtensionIsRefusedByName) {
  for (const char* extension : {"KHR_draco_mesh_compression", "KHR_texture_basisu"}) {
    EXPECT_THAT(
        [&] {
          ImportModel(TestModelBytes(R"("asset": {"version": "2.0"})",
                                     fmt::format(R"("asset": {{"version": "2.0"}},
                                       "extensionsUsed": ["{0}"], "extensionsRequired": ["{0}"])",
                                                 extension)),
                      "Models/Packed.glb");
        },
        ThrowsMessage<ContentError>(AllOf(HasSubstr("Models/Packed.glb"), HasSubstr(extension))));
  }
  // One that is only used may be ignored.
  EXPECT_NO_THROW(ImportModel(
      TestModelBytes(R"("asset": {"version": "2.0"})",
                     R"("asset": {"version": "2.0"}, "extensionsUsed": ["KHR_materials_unlit"])"),
      "Models/Plain.glb"));
}

TEST(ModelFile, AnImageThatIsNoPictureIsAnErrorThatNamesTheModelAndTheImage) {
  const std::string notPictures[] = {
      // The first floats of the buffer.
      R"("bufferViews": [{"buffer": 0, "byteLength": 116}, {"buffer": 0, "byteLength": 8}],
         "images": [{"bufferView": 1, "mimeType": "image/png"}])",
      R"("images": [{"uri": "data:image/png;base64,AAAAAAAA"}])",
      R"("bufferViews": [{"buffer": 0, "byteLength": 116}, {"buffer": 0, "byteLength": 200}],
         "images": [{"bufferView": 1, "mimeType": "image/png"}])"};
  for (const std::string& images : notPictures) {
    SCOPED_TRACE(images);
    const std::string bytes =
        images.starts_with(R"("bufferViews")")
            ? TestModelBytes(R"("bufferViews": [{"buffer": 0, "byteLength": 116}])", images)
            : TestModelBytes(kBuffers, fmt::format("{}, {}", kBuffers, images));
    EXPECT_THAT(
        [&] { ImportModel(bytes, "Models/Odd.glb"); },
        ThrowsMessage<ContentError>(AllOf(HasSubstr("Models/Odd.glb"), HasSubstr("image 0"))));
  }
}

}  // namespace
}  // namespace engine
