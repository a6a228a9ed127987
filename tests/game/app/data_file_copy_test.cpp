#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "game/app/game_entry.h"
#include "support/engine/test_engine.h"

namespace tarsk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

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
    const auto routine = GameEntry::ILoadStreammingAssets([&] { ++callbacks; });
    while (routine()) EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(callbacks, 1);
    return std::exchange(test.log.errors, {});
  }

  TestEngine test;
  // A place of installation that must not confuse the copy.
  const std::string shipped = test.folder / "my.metal/StreamingAssets/StreamingAssets";
  const std::string writable = test.folder / "home/data";
};

TEST_F(DataFiles, AFolderIsCopiedOverOlderFilesWithoutItsMetaFiles) {
  for (const char* file : {"a/one", "a/one.meta", "b.meta/two", "blocked/three", "z"}) {
    WriteFile(shipped + "/Assets/" + file, "new");
  }
  WriteFile(writable + "/Assets/a/one", "older");
  WriteFile(writable + "/Assets/blocked", "a file where a folder is needed");

  EXPECT_THAT(Copy(Platform::kDesktop), ElementsAre(HasSubstr("blocked/three")));
  EXPECT_EQ(ReadFile(writable + "/Assets/a/one"), "new");
  EXPECT_TRUE(FileExists(writable + "/Assets/z"));
  EXPECT_FALSE(FileExists(writable + "/Assets/a/one.meta"));
  EXPECT_FALSE(FileExists(writable + "/Assets/b.meta/two"));
}

TEST_F(DataFiles, OnAndroidOnlyListedFilesInsideTheFolderAreCopied) {
  WriteFile(shipped + "/config.json", R"(["..\\secret", "/etc/hosts", "gone", "blocked", "a\\b"])");
  for (const char* file : {"/../secret", "/blocked", "/a/b"}) WriteFile(shipped + file, "new");
  WriteFile(writable + "/blocked/child", "");

  EXPECT_THAT(Copy(Platform::kAndroid), ElementsAre(HasSubstr("refused"), HasSubstr("refused"),
                                                    HasSubstr("gone"), HasSubstr("blocked")));
  EXPECT_THAT(test.log.messages, ElementsAre("config OJBK", "复制 a\\b DONE."));
  EXPECT_TRUE(FileExists(writable + "/a/b"));
  EXPECT_FALSE(FileExists(writable + "/../secret"));
}

TEST_F(DataFiles, TheGameGoesOnWithoutAUsableList) {
  EXPECT_THAT(Copy(Platform::kDesktop), ElementsAre(HasSubstr("Assets")));
  EXPECT_THAT(Copy(Platform::kAndroid), ElementsAre(HasSubstr("config.json")));
  for (const auto& [list, errors] : {std::pair{"null", 0}, {"[]", 0}, {"[1]", 1}, {"[", 1}}) {
    WriteFile(shipped + "/config.json", list);
    EXPECT_EQ(Copy(Platform::kAndroid).size(), errors) << list;
  }
}

}  // namespace
}  // namespace tarsk
