/*
 * Tests how a binary glTF model is read and, above all, how a bad one is refused. The test model's
 * bytes are altered by replacing a piece of its JSON or a word of its header, and the result is
 * loaded through the content library or given straight to ImportModel. The fixture's tests cover
 * the files and data: URIs that a model names, which need content folders; the others cover
 * nesting, the header, extensions and images from bytes alone. A refusal is a ContentError whose
 * message names the model and the fault.
 */
#include <gmock/gmock.h>

#include <cctype>
#include <cstring>
#include <filesystem>

#include "engine/assets/content_library.h"
#include "engine/assets/model.h"
#include "engine/assets/model_file.h"
#include "engine/base/files.h"
#include "support/engine/test_engine.h"
#include "support/engine/test_model.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// This is the text that gets replaced, so it has to match the test model's JSON to the letter.
constexpr std::string_view kBuffers = R"("buffers": [{"byteLength": 116}])";
constexpr size_t kBufferSize = 116;

// A model in Models/ whose buffer, the same as the test model's own, lies in a file of its own.
struct ModelFiles : testing::Test, TestEngine {
  ModelFiles() {
    // Lies beside the content folder, not in it. The two links below lead to it, one to the file
    // and one to the folder around it.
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
    // Each model gets a new name, so the library cannot answer with one it loaded before. The
    // count rises before the load, and so also for a model that is refused.
    WriteContent(fmt::format("Models/M{}.glb", ++models), bytes);
    return Service<ContentLibrary>().Load<Model>(fmt::format("Models/M{}.glb", models));
  }

  // The buffer is the last thing in the file, and 116 is a multiple of 4, so no padding follows
  // it. The constructor's body can write it out because members are initialised first.
  const std::string buffer = TestModelBytes().substr(TestModelBytes().size() - kBufferSize);
  int models = 0;
};

TEST_F(ModelFiles, ABufferIsFoundBesideItsModelOrWhereverItLeadsWithinTheContent) {
  // Paths count from Models/, the folder of the model. %73 is an "s", so the fourth names
  // Beside.bin too.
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
    // The matcher is built before the lambda runs, so `models` has not risen yet and the name
    // expected is the next one, models + 1.
    EXPECT_THAT(
        [&] { LoadModel(WithBuffer(uri)); },
        ThrowsMessage<ContentError>(AllOf(HasSubstr(fmt::format("Models/M{}.glb", models + 1)),
                                          HasSubstr(fmt::format("\"{}\" {}", uri, problem)))));
    // An image is held to the same rule, though the model could do without it.
    EXPECT_THAT(
        [&] {
          // The buffers stay as they were and the image is added after them, so only the image's
          // URI can be at fault.
          LoadModel(TestModelBytes(
              kBuffers, fmt::format(R"({}, "images": [{{"uri": "{}"}}])", kBuffers, uri)));
        },
        ThrowsMessage<ContentError>(HasSubstr(fmt::format("\"{}\" {}", uri, problem))));
  }
}

TEST_F(ModelFiles, ALinkIsFollowedOnlyWhileItStaysInTheContent) {
  // An absolute link is no fault in itself; what counts is that its target lies within the
  // content.
  std::filesystem::create_symlink(folder / "content/Buffers/Shared.bin",
                                  folder / "content/Models/Inward.bin");
  EXPECT_EQ(LoadModel(WithBuffer("Inward.bin"))->mesh->triangles().size(), 3);
  EXPECT_EQ(Service<ContentLibrary>().ReadBytesIfThere("Models/Inward.bin").bytes, buffer);
  // A link that leads out gives no bytes here instead of an error.
  EXPECT_EQ(Service<ContentLibrary>().ReadBytesIfThere("Models/Link.bin").bytes, std::nullopt);
}

TEST_F(ModelFiles, AnOddUriIsRefusedForWhatItIsAndQuotedWhole) {
  // A data: URI is quoted up to its comma, with dots for what follows, so that a large one does
  // not fill the message. Escapes such as %0A are quoted as written and not decoded. In the last
  // one the first ".." undoes "%00", and the next two climb from Models/ out of the content.
  const std::pair<std::string, std::string> refused[] = {
      {"data:application/octet-stream,abc",
       R"("data:application/octet-stream,..." is a data: URI that is not base64)"},
      {"data:text/plain;charset=utf-8,%41",
       R"("data:text/plain;charset=utf-8,..." is a data: URI that is not base64)"},
      {"data:,", R"("data:," is a data: URI that is not base64)"},
      {"data:image/webp;base64,AAAA",
       R"("data:image/webp;base64,..." is a data: URI of a type that is not read)"},
      {"Beside.bin%00", R"("Beside.bin%00" names no file in the content folders)"},
      {"Be%0Aside.bin", R"("Be%0Aside.bin" names no file in the content folders)"},
      {"Be%1B[2J%09side%7F.bin", R"("Be%1B[2J%09side%7F.bin" names no file in the content)"},
      {"%00/../../../outside.bin",
       R"("%00/../../../outside.bin" leads out of the content folders)"}};
  const auto isPrintable = testing::Not(testing::Contains(
      testing::Truly([](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; })));
  for (const auto& [uri, problem] : refused) {
    SCOPED_TRACE(uri);
    EXPECT_THAT(
        [&] { LoadModel(WithBuffer(uri)); },
        ThrowsMessage<ContentError>(AllOf(HasSubstr(fmt::format("Models/M{}.glb", models + 1)),
                                          HasSubstr(problem), isPrintable)));
    EXPECT_THAT(
        [&] {
          LoadModel(TestModelBytes(
              kBuffers, fmt::format(R"({}, "images": [{{"uri": "{}"}}])", kBuffers, uri)));
        },
        ThrowsMessage<ContentError>(AllOf(HasSubstr(problem), isPrintable)));
  }
}

std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// The limit is tested from both sides. With the document's own level, kDeepest - 1 brackets make
// exactly kDeepest levels and are accepted, while kDeepest brackets make one too many. Brackets
// inside a string do not count, but the string has to be seen to end: after "\\" the quote closes
// it, and the brackets that follow are real.
TEST(ModelFile, JsonNestedDeeperThanAnyModelNeedsIsRefusedBeforeItIsParsed) {
  constexpr std::string_view kAsset = R"("asset": {"version": "2.0"})";
  constexpr int kDeepest = ModelFile::kDeepestNesting;
  // Where a refused one goes too deep: `outer` levels are open where its run of brackets begins,
  // the document's own among them.
  const struct {
    std::string member;
    std::optional<int> outer;
  } cases[] = {{R"("extras": )" + Nested(20'000), 1},
               {R"("extensions": {"EXT_deep": {"a": )" + Nested(100'000 - 3) + "}}", 3},
               {R"("extras": )" + Nested(kDeepest), 1},
               {R"("extras": )" + Nested(kDeepest - 1), std::nullopt},
               // A backslash escapes only what follows it.
               {R"("extras": ["\\", )" + Nested(kDeepest - 1) + "]", 2},
               {R"("extras": ["\"{[ )" + std::string(1000, '[') + R"(", "]"])", std::nullopt}};
  for (const auto& [member, outer] : cases) {
    // Cut short because a member can be some 200,000 characters long.
    SCOPED_TRACE(member.substr(0, 40));
    const std::string bytes = TestModelBytes(kAsset, fmt::format("{}, {}", kAsset, member));
    const auto load = [&] { ImportModel(bytes, "Models/Deep.glb"); };
    // Without a value for `outer` the document is within the limit and must load.
    if (!outer) {
      EXPECT_NO_THROW(load());
      continue;
    }
    // Finds where the run begins in the whole file, not in the JSON alone. The bracket at index i
    // of the run opens level outer + i + 1, so the first one beyond the limit is at i = kDeepest -
    // outer: with one level open before the run, kDeepest - 1 brackets still fit. The shortest
    // refused run has kDeepest - 1 brackets, hence the length searched for.
    const size_t run = bytes.find(std::string(kDeepest - 1, '['));
    EXPECT_THAT(load, ThrowsMessage<ContentError>(AllOf(
                          HasSubstr("Models/Deep.glb"),
                          HasSubstr(fmt::format("nests its JSON deeper than {} levels, at byte {}",
                                                kDeepest, run + kDeepest - *outer)))));
  }
}

// The header is three words of 4 bytes: the magic at 0, the version at 4 and the length of the
// whole file at 8. Each case overwrites one of them and leaves the rest intact, so the message can
// only be about that word. A length is refused whether it is too small or too large, even by 4
// bytes.
TEST(ModelFile, AHeaderThatIsNotOfTheWholeFileOrOfVersionTwoIsRefusedWithWhatItSays) {
  const std::string bytes = TestModelBytes();
  const size_t size = bytes.size();
  const struct {
    size_t offset;
    size_t word;
    std::string problem;
  } cases[] = {
      {0, 0x474E5089, "is no binary glTF file"},
      {4, 1, "is binary glTF of version 1, and only version 2 is read"},
      {4, 3, "is binary glTF of version 3, and only version 2 is read"},
      {8, 0, fmt::format("its header gives its length as 0 bytes, but it has {}", size)},
      {8, size - 4, fmt::format("gives its length as {} bytes, but it has {}", size - 4, size)},
      {8, size + 4, fmt::format("gives its length as {} bytes, but it has {}", size + 4, size)},
      {8, UINT32_MAX,
       fmt::format("gives its length as {} bytes, but it has {}", UINT32_MAX, size)}};
  for (const auto& [offset, word, problem] : cases) {
    SCOPED_TRACE(problem);
    std::string altered = bytes;
    // Narrowed to the 4 bytes that a header word has; a size_t would overwrite the next word as
    // well.
    const auto written = static_cast<uint32_t>(word);
    std::memcpy(&altered[offset], &written, sizeof written);
    EXPECT_THAT(
        [&] { ImportModel(altered, "Models/Odd.glb"); },
        ThrowsMessage<ContentError>(AllOf(HasSubstr("Models/Odd.glb"), HasSubstr(problem))));
  }
}

TEST(ModelFile, ARequiredExtensionIsRefusedByName) {
  // In the last one the raw string leaves the escapes to the JSON parser, which makes a NUL and a
  // line break of them. The message has to show these as %00 and %0A.
  const std::pair<const char*, const char*> extensions[] = {
      {"KHR_draco_mesh_compression", "KHR_draco_mesh_compression"},
      {"KHR_texture_basisu", "KHR_texture_basisu"},
      {R"(EXT_\u0000\nhidden)", "EXT_%00%0Ahidden"}};
  for (const auto& [extension, shown] : extensions) {
    EXPECT_THAT(
        [&] {
          ImportModel(TestModelBytes(R"("asset": {"version": "2.0"})",
                                     fmt::format(R"("asset": {{"version": "2.0"}},
                                       "extensionsUsed": ["{0}"], "extensionsRequired": ["{0}"])",
                                                 extension)),
                      "Models/Packed.glb");
        },
        ThrowsMessage<ContentError>(AllOf(HasSubstr("Models/Packed.glb"), HasSubstr(shown))));
  }
  // One that is only used may be ignored.
  EXPECT_NO_THROW(ImportModel(
      TestModelBytes(R"("asset": {"version": "2.0"})",
                     R"("asset": {"version": "2.0"}, "extensionsUsed": ["KHR_materials_unlit"])"),
      "Models/Plain.glb"));
}

TEST(ModelFile, AnImageThatIsNoPictureIsAnErrorThatNamesTheModelAndTheImage) {
  // The first image is 8 bytes of vertex data, the second decodes to six zero bytes, and the third
  // asks for 200 bytes of a buffer that has 116. The cases with views repeat the view of the whole
  // buffer as number 0, so that the mesh still finds its data.
  const std::string notPictures[] = {
      // The first floats of the buffer.
      R"("bufferViews": [{"buffer": 0, "byteLength": 116}, {"buffer": 0, "byteLength": 8}],
         "images": [{"bufferView": 1, "mimeType": "image/png"}])",
      R"("images": [{"uri": "data:image/png;base64,AAAAAAAA"}])",
      R"("bufferViews": [{"buffer": 0, "byteLength": 116}, {"buffer": 0, "byteLength": 200}],
         "images": [{"bufferView": 1, "mimeType": "image/png"}])"};
  for (const std::string& images : notPictures) {
    SCOPED_TRACE(images);
    // JSON that brings its own views replaces the model's list, since a second "bufferViews" would
    // be a duplicate key. The data: image needs no view and is added after the buffers.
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
