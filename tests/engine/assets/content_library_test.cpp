/*
 * Tests which addresses the content library opens when links, dots and odd characters are
 * involved. A temporary folder holds two content folders and one outside them; the fixture fills
 * these before it makes the library, and the test then adds links. Each address is put to
 * ReadBytes and Exists, and a refused one to LeadsOut as well, so that the answers are seen to
 * agree.
 */
#include "engine/assets/content_library.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/files.h"
#include "support/engine/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::ThrowsMessage;

constexpr char kLeadsOut[] = "leads out of the content folders";
constexpr char kNoFile[] = "there is no such file";
// The length, 14 + 1 + 4, is given because the text would otherwise end at the NUL and name a file
// that exists.
const std::string kWithNul("Plain/File.bin\0.bin", 19);

// Two content folders, the first of them reached through a link as a build's is, and a folder
// beside them that is no content.
struct Content : testing::Test {
  Content() {
    library.AddFormat(".bin", [](std::string, const std::string&) { return nullptr; });
  }

  // The library resolves its folders as it is made, so they are there before it.
  static ContentLocation MakeFolders(const TemporaryFolder& root) {
    WriteFile(root / "source/Plain/File.bin", "inside");
    WriteFile(root / "generated/Shared/File.bin", "shared");
    WriteFile(root / "outside/File.bin", "outside");
    fs::create_symlink(root / "source", root / "content");
    return {.folders = {root / "content", root / "generated"}};
  }

  void Link(const std::string& name, const std::string& target) const {
    // A relative target is kept as written and counts from the folder of the link, not from the
    // root.
    fs::create_symlink(target, root / ("source/" + name));
  }

  TemporaryFolder root;
  // Made after `root`, whose folders it needs.
  ContentLibrary library{MakeFolders(root)};
};

TEST_F(Content, AFileIsFoundWhereverItsLinksLeadWithinTheFoldersAndRefusedWhereTheyLeadOut) {
  Link("Link.bin", root / "outside/File.bin");
  Link("Up.bin", "../outside/File.bin");
  Link("Out", root / "outside");
  // A link to a link: from Plain, "../Out" is the folder link above, which leads outside.
  Link("Plain/Deep", "../Out");
  Link("Hop.bin", "Link.bin");
  Link("DanglingOut.bin", root / "outside/Nothing.bin");
  Link("Sibling", root / "generated/Shared");
  Link("Relative.bin", "Plain/File.bin");
  Link("Through.bin", root / "content/Plain/File.bin");
  Link("HopIn.bin", "Relative.bin");
  Link("Dangling.bin", "Plain/Nothing.bin");

  const std::pair<std::string, std::string> found[] = {
      {"Plain/File.bin", "inside"},  {"./Plain//File.bin", "inside"},
      {"Shared/File.bin", "shared"}, {"Sibling/File.bin", "shared"},
      {"Relative.bin", "inside"},    {"Through.bin", "inside"},
      {"HopIn.bin", "inside"},
  };
  for (const auto& [address, bytes] : found) {
    SCOPED_TRACE(address);
    EXPECT_EQ(library.ReadBytes(address), bytes);
    EXPECT_TRUE(library.Exists(address));
  }

  // Where an address leads is judged before whether a file is there, so Out/Missing.bin and
  // DanglingOut.bin lead out, while Dangling.bin, which stays inside, is merely missing. An
  // absolute address, or one that climbs out and back in, finds no file although the file is
  // content.
  const std::pair<std::string, const char*> refused[] = {
      {"Link.bin", kLeadsOut},
      {"Up.bin", kLeadsOut},
      {"Out/File.bin", kLeadsOut},
      {"Out/Missing.bin", kLeadsOut},
      {"Plain/Deep/File.bin", kLeadsOut},
      {"Hop.bin", kLeadsOut},
      {"DanglingOut.bin", kLeadsOut},
      {"Dangling.bin", kNoFile},
      {"Missing.bin", kNoFile},
      {"Plain", kNoFile},
      {"Plain/File.bin/", kNoFile},
      {"../source/Plain/File.bin", kNoFile},
      {root / "source/Plain/File.bin", kNoFile},
      {kWithNul, kNoFile},
  };
  for (const auto& [address, problem] : refused) {
    SCOPED_TRACE(address);
    EXPECT_THAT([&] { library.ReadBytes(address); },
                ThrowsMessage<ContentError>(testing::EndsWith(fmt::format(": {}", problem))));
    EXPECT_FALSE(library.Exists(address));
    // Compares pointers, which works because the table holds kLeadsOut itself and no copy of its
    // text.
    EXPECT_EQ(library.LeadsOut(address), problem == kLeadsOut);
  }
  // A refused file must not be listed as read.
  EXPECT_THAT(library.filesRead(), testing::Not(testing::Contains("Link.bin")));
  // The message is not cut short where the address holds a NUL.
  EXPECT_THAT([&] { library.ReadBytes(kWithNul); },
              ThrowsMessage<ContentError>("Plain/File.bin\\0.bin: there is no such file"));
}

}  // namespace
}  // namespace engine
