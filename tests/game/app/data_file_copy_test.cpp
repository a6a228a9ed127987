/*
 * Runs the copy of the shipped data files into the writable folder and checks what arrives, what
 * is logged and where a file is read afterwards. DataFiles steps the copying routine by itself
 * between two temporary folders, while the last test lets a whole first start do it. FillingDisk,
 * put in as the disk service, runs out of room after a set number of files. A file that could not
 * be written is expected to give a warning and to be read from the shipped folder instead.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/scene/scene.h"
#include "engine/storage/disk.h"
#include "game/app/game_entry.h"
#include "game/core/loading/asset_statics.h"
#include "game/core/loading/scene_configs.h"
#include "game/core/lookups.h"
#include "support/engine/test_engine.h"
#include "support/game/playtest.h"

namespace tarsk {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A disk that fills up: from its nth new file on, a write puts down part of the bytes, and the
// next fails for want of room.
class FillingDisk : public Disk {
 public:
  explicit FillingDisk(int filesThatFit) : filesThatFit_(filesThatFit) {}

  int CreateFile(const std::string& path) override {
    // The count is compared before it drops: with filesThatFit 1 the first file sees 1 and fits,
    // the second sees 0 and is full, and so are later ones, as the count goes on below zero.
    isFull_ = filesThatFit_-- <= 0;
    wrotePart_ = false;
    return Disk::CreateFile(path);
  }

  long Write(int file, std::string_view bytes) override {
    if (!isFull_ || bytes.size() < 2) return Disk::Write(file, bytes);
    errno = ENOSPC;
    // The exchange answers the old flag: the first such write to a file goes through short, and
    // the next returns -1 with ENOSPC in errno.
    return std::exchange(wrotePart_, true) ? -1 : Disk::Write(file, bytes.substr(bytes.size() / 2));
  }

 private:
  int filesThatFit_;
  bool isFull_ = false;
  bool wrotePart_ = false;
};

std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
  }
  // Directories are walked in no set order, and callers compare the list by position.
  std::ranges::sort(files);
  return files;
}

class DataFiles : public testing::Test {
 protected:
  DataFiles() {
    Service<Application>().readOnlyFolder = shipped;
    Service<Application>().writableFolder = writable;
  }

  // Answers the errors that were logged.
  std::vector<std::string> Copy(Platform platform) {
    Service<Application>().platform = platform;
    int callbacks = 0;
    // The routine is called until it answers false. The callback must have come by then, once, and
    // not during the steps before.
    const auto routine = GameEntry::ILoadStreammingAssets([&] { ++callbacks; });
    while (routine()) EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(callbacks, 1);
    return std::exchange(test.log.errors, {});
  }

  // Must stand before the two paths, which are built from its folder.
  TestEngine test;
  // A place of installation that must not confuse the copy.
  const std::string shipped = test.folder / "my.metal/StreamingAssets/StreamingAssets";
  const std::string writable = test.folder / "home/data";
};

TEST_F(DataFiles, AFolderIsCopiedOverOlderFilesWithoutItsMetaFiles) {
  // A .meta suffix on a folder shuts out what is in it, while my.metal in the shipped path must
  // not.
  for (const char* file : {"a/one", "a/one.meta", "b.meta/two", "z"}) {
    WriteFile(shipped + "/Assets/" + file, "new");
  }
  WriteFile(writable + "/Assets/a/one", "older");

  EXPECT_THAT(Copy(Platform::kDesktop), IsEmpty());
  EXPECT_EQ(ReadFile(writable + "/Assets/a/one"), "new");
  EXPECT_TRUE(FileExists(writable + "/Assets/z"));
  EXPECT_FALSE(FileExists(writable + "/Assets/a/one.meta"));
  EXPECT_FALSE(FileExists(writable + "/Assets/b.meta/two"));
}

TEST_F(DataFiles, AFileThatCannotBeWrittenStaysWholeAndIsReadWhereItWasShipped) {
  for (const char* file : {"a", "blocked/b", "c", "d"}) {
    WriteFile(shipped + "/Assets/" + file, "the new text");
  }
  WriteFile(writable + "/Assets/blocked", "a file where a folder is needed");
  WriteFile(writable + "/Assets/c", "older");
  // Put in after the files above are written, so that the one file that fits is a.
  Services::Active().Adopt<Disk>(std::make_shared<FillingDisk>(1));

  EXPECT_THAT(Copy(Platform::kDesktop), IsEmpty());
  EXPECT_THAT(FilesBelow(writable), ElementsAre("Assets/a", "Assets/blocked", "Assets/c"));
  EXPECT_EQ(ReadFile(writable + "/Assets/c"), "older");
  EXPECT_THAT(test.log.warnings,
              ElementsAre(HasSubstr("Assets/blocked/b is read where it was shipped"),
                          AllOf(HasSubstr("Assets/c is read"), HasSubstr("No space left")),
                          HasSubstr("Assets/d is read")));
  EXPECT_EQ(AssetStatics::DataFile("Assets/a"), writable + "/Assets/a");
  // An older copy of c does lie in the writable folder, and must be passed over for the shipped
  // text.
  for (const char* file : {"Assets/blocked/b", "Assets/c", "Assets/d"}) {
    EXPECT_EQ(ReadFile(AssetStatics::DataFile(file)), "the new text") << file;
  }
}

TEST_F(DataFiles, OnAndroidOnlyListedFilesInsideTheFolderAreCopied) {
  WriteFile(shipped + "/config.json", R"(["..\\secret", "/etc/hosts", "gone", "a\\b"])");
  // The secret does exist beside the shipped folder, so it is the path that gets it refused and
  // not a missing file.
  for (const char* file : {"/../secret", "/a/b"}) WriteFile(shipped + file, "new");

  EXPECT_THAT(Copy(Platform::kAndroid),
              ElementsAre(HasSubstr("refused"), HasSubstr("refused"), HasSubstr("gone")));
  EXPECT_THAT(test.log.messages, ElementsAre("config OJBK", "复制 a\\b DONE."));
  EXPECT_TRUE(FileExists(writable + "/a/b"));
  EXPECT_FALSE(FileExists(writable + "/../secret"));
}

TEST_F(DataFiles, TheGameGoesOnWithoutAUsableList) {
  EXPECT_THAT(Copy(Platform::kDesktop), ElementsAre(HasSubstr("Assets")));
  EXPECT_THAT(Copy(Platform::kAndroid), ElementsAre(HasSubstr("config.json")));
  // Null or an empty list copies nothing without complaint; a wrong entry or broken JSON costs one
  // error, and the callback still comes.
  for (const auto& [list, errors] : {std::pair{"null", 0}, {"[]", 0}, {"[1]", 1}, {"[", 1}}) {
    WriteFile(shipped + "/config.json", list);
    EXPECT_EQ(Copy(Platform::kAndroid).size(), errors) << list;
  }
}

TEST(FirstStart, OnADiskThatFillsUpLeavesNoPartOfAFileAndReachesTheLobbyWithEveryActor) {
  Playtest game;
  constexpr int kFilesThatFit = 2;
  Services::Active().Adopt<Disk>(std::make_shared<FillingDisk>(kFilesThatFit));
  game.EnterLobby();

  const std::string shipped = Service<Application>().readOnlyFolder;
  const std::vector<std::string> copies = FilesBelow(game.writableFolder / "Assets");
  EXPECT_EQ(copies.size(), kFilesThatFit);
  for (const std::string& file : copies) {
    EXPECT_EQ(ReadFile(game.writableFolder / ("Assets/" + file)),
              ReadFile(shipped + "/Assets/" + file));
  }
  // One warning for each shipped file beyond the two that fit.
  EXPECT_EQ(game.log.warnings.size(), FilesBelow(shipped + "/Assets").size() - kFilesThatFit);
  EXPECT_THAT(game.log.warnings, Each(HasSubstr("No space left on device")));
  for (const ActorConfigBinder* binder : Service<Scene>().FindAll<ActorConfigBinder>()) {
    EXPECT_TRUE(Config().actorInfos.contains(binder->id)) << binder->actorInfo;
  }
  EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace tarsk
