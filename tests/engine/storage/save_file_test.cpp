/*
 * Checks that saves and preferences survive failures at any point of writing or reading. A
 * FailingDisk takes the place of the Disk service, so that each operation of a SaveFile can be
 * watched or made to fail. Errors are taken out of the log as they are checked, which shows both
 * that a failure is reported and that it is not repeated.
 */
#include "engine/storage/save_file.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <tuple>

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/storage/disk.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes a few bytes at a time, fails its nth operation, and shows the test the state that a
// process killed before each operation would leave.
class FailingDisk : public Disk {
 public:
  int CreateFile(const std::string& path) override { return Fails() ? -1 : Disk::CreateFile(path); }
  int OpenFolder(const std::string& path) override { return Fails() ? -1 : Disk::OpenFolder(path); }
  long Write(int file, std::string_view bytes) override {
    // Takes at most five bytes, so the caller has to go on until all are written.
    return Fails() ? -1 : Disk::Write(file, bytes.substr(0, 5));
  }
  int Flush(int file) override { return Fails() ? -1 : Disk::Flush(file); }
  int Close(int file) override {
    // The file is really closed even when a failure is answered, so no descriptor stays open.
    const int result = Disk::Close(file);
    return Fails() ? -1 : result;
  }
  int Rename(const std::string& from, const std::string& to) override {
    return Fails() ? -1 : Disk::Rename(from, to);
  }
  // This and Read do not go through Fails: they are neither counted nor announced to the hook,
  // which itself reads the file in one of the tests.
  int OpenToRead(const std::string& path) override {
    errno = openingFailure;
    return openingFailure ? -1 : Disk::OpenToRead(path);
  }
  long Read(int file, std::span<char> buffer) override {
    errno = readingFailure;
    return readingFailure ? -1 : Disk::Read(file, buffer);
  }

  // The errors that opening a file to read it, or reading it, answer; none when 0.
  int openingFailure = 0;
  int readingFailure = 0;
  // How many operations succeed before one fails: 0 fails the next one. A negative count never
  // reaches 0, so nothing fails.
  int operationsBeforeFailure = -1;
  int writingFailure = EIO;
  std::function<void()> beforeEachOperation = [] {};

 private:
  // The hook runs before the count is looked at, so it can decide the fate of this very operation.
  // After a failure the count is -1 and later operations succeed.
  bool Fails() {
    beforeEachOperation();
    errno = writingFailure;
    return operationsBeforeFailure-- == 0;
  }
};

struct Storage : testing::Test, TestEngine {
  Storage() { Services::Active().Adopt<Disk>(disk); }
  // Reads the file afresh, so it shows what is on the disk and not what another SaveFile holds.
  // The key must be there.
  std::string Stored() const { return *SaveFile(path).Find("key"); }

  std::shared_ptr<FailingDisk> disk = std::make_shared<FailingDisk>();
  std::string path = folder / "deep/slot.es3";
};

TEST_F(Storage, WhicheverStepFailsTheFileIsWhollyOldOrNewAndTheFailureIsReported) {
  SaveFile file(path);
  int failures = 0;
  // Each round fails one operation later than the last, until a save finishes before its turn to
  // fail comes.
  for (;; ++failures) {
    file.Set("key", "old");
    ASSERT_TRUE(file.Sync());
    // Set only after the first save, because Stored needs a file with the key.
    disk->beforeEachOperation = [&] { EXPECT_THAT(Stored(), testing::AnyOf("old", "新")); };
    disk->operationsBeforeFailure = failures;
    file.Set("key", "新");
    if (file.Sync()) break;

    // Names the folder, which fits a failure of the folder itself as well as of a file in it.
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("/deep")));
    ASSERT_TRUE(file.Sync());
    EXPECT_EQ(Stored(), "新");
  }
  // A count still at 0 or more means that the failure was never reached. Below 0, Sync would have
  // returned true in spite of it.
  EXPECT_GE(disk->operationsBeforeFailure, 0) << "a failure passed for success";
  EXPECT_GE(failures, 8);
}

TEST_F(Storage, AWriteThatKeepsFailingIsLoggedOnceForEachReasonUntilOneSucceeds) {
  SaveFile file(path);
  const struct {
    int failure;
    // The second ENOSPC is silent because the reason is the same; the last is logged again because
    // a success came between.
    bool logged;
  } attempts[] = {{ENOSPC, true}, {ENOSPC, false}, {EACCES, true}, {0, false}, {ENOSPC, true}};
  for (const auto& [failure, logged] : attempts) {
    SCOPED_TRACE(failure);
    disk->writingFailure = failure;
    disk->operationsBeforeFailure = failure ? 1 : -1;
    EXPECT_EQ(file.Sync(), failure == 0);
    EXPECT_EQ(std::exchange(log.errors, {}).size(), logged ? 1 : 0);
    if (!failure) {
      EXPECT_EQ(file.writeFailure(), nullptr);
      continue;
    }
    ASSERT_NE(file.writeFailure(), nullptr);
    EXPECT_THAT(*file.writeFailure(),
                testing::AllOf(HasSubstr("slot.es3"), HasSubstr(std::strerror(failure))));
  }
}

TEST_F(Storage, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  // Two names are already taken, one by a folder and one by a link that leads nowhere. A check
  // that follows links would think the second free and replace it.
  std::filesystem::create_directories(path + ".unreadable-1/kept");
  std::filesystem::create_symlink("gone", path + ".unreadable-2");
  WriteFile(path, "{\"key\": 5");
  EXPECT_EQ(SaveFile(path).Find("key"), nullptr);
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("slot.es3")));

  // Valid JSON, but not an object, so it counts as unreadable too.
  WriteFile(path, "[]");
  // Makes every operation fail, so the file cannot be moved away and must not be written over.
  disk->beforeEachOperation = [&] { disk->operationsBeforeFailure = 0; };
  SaveFile file(path);
  EXPECT_FALSE(file.Sync());
  EXPECT_FALSE(file.Sync());
  EXPECT_EQ(ReadFile(path), "[]");
  EXPECT_THAT(std::exchange(log.errors, {}),
              ElementsAre(HasSubstr("slot.es3"), HasSubstr("slot.es3: cannot be set aside")));
  EXPECT_THAT(*file.writeFailure(), HasSubstr("cannot be set aside"));

  disk->beforeEachOperation = [] {};
  // The same SaveFile tries again to set the file aside, and saves once that works.
  EXPECT_TRUE(file.Sync());
  EXPECT_EQ(ReadFile(path + ".unreadable-3"), "{\"key\": 5");
  EXPECT_EQ(ReadFile(path + ".unreadable-4"), "[]");
  EXPECT_TRUE(std::filesystem::exists(path + ".unreadable-1/kept"));
  EXPECT_EQ(std::filesystem::read_symlink(path + ".unreadable-2"), "gone");
}

TEST_F(Storage, AFileThatIsThereButCannotBeReadIsLeftAsItIsAndNeverWrittenOver) {
  for (const auto& [opening, reading, reason] :
       {std::tuple{EACCES, 0, "Permission denied"}, {0, EIO, "Input/output error"}}) {
    WriteFile(path, R"({"key": "mine"})");
    disk->openingFailure = opening;
    disk->readingFailure = reading;
    SaveFile file(path);
    // A file that could not be read may still be good, so unlike a damaged one it is not even
    // renamed.
    ASSERT_NE(file.readFailure(), nullptr);
    EXPECT_THAT(*file.readFailure(), testing::AllOf(HasSubstr("slot.es3"), HasSubstr(reason)));
    EXPECT_EQ(file.Find("key"), nullptr);

    disk->openingFailure = disk->readingFailure = 0;
    file.Set("key", "new");
    // The disk works again by now, but this SaveFile never saw the old contents, so it goes on
    // refusing to save.
    EXPECT_FALSE(file.Sync());
    EXPECT_FALSE(file.Sync());
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("slot.es3 is not saved")));
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_EQ(ReadFile(path), R"({"key": "mine"})");
    EXPECT_FALSE(FileExists(path + ".unreadable-1"));
  }
  // A file that does not exist is an ordinary new one, not a failure.
  EXPECT_EQ(SaveFile(folder / "none.es3").readFailure(), nullptr);
}

TEST_F(Storage, PreferencesThatCannotBeReadStopTheGameAndAreNotSavedOver) {
  const std::string preferences = Service<Application>().writableFolder + "/preferences.json";
  WriteFile(preferences, R"({"loginType": "4"})");
  disk->openingFailure = EACCES;
  EXPECT_THROW(Service<Preferences>().GetInt("loginType"), FatalError);
  disk->openingFailure = 0;
  // Setting a value after the failed read must not lead to a save at quitting that holds this
  // value alone.
  Service<Preferences>().SetInt("loginType", 1);
  engine.NotifyQuit();
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("preferences.json")));
  EXPECT_EQ(ReadFile(preferences), R"({"loginType": "4"})");
}

TEST_F(Storage, PreferencesReachTheDiskWhenTheApplicationIsPaused) {
  Service<Preferences>().SetInt("loginType", 4);
  // A fresh Preferences knows only what is on the disk, so the default of -1 shows that nothing is
  // saved yet.
  EXPECT_EQ(Preferences().GetInt("loginType", -1), -1);
  engine.NotifyPause(true);
  EXPECT_EQ(Preferences().GetInt("loginType", -1), 4);
}

}  // namespace
}  // namespace engine
