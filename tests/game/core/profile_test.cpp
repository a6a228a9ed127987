/*
 * Checks how a player's profile is read from its save file, brought into range, changed by play
 * and written back. A test supplies a save or starts a new player, drives a ModuleManager through
 * loading, updates and saving, then looks at the profile, the files in the folder and the log. The
 * fixture acts as account, tip display, item listener and source of the time. Loading replaces the
 * manager, so changes outlive it only through the file. Contents that make no sense are set aside
 * and a fresh profile starts, while a file that cannot be read ends in FatalError and stays
 * untouched.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <condition_variable>
#include <filesystem>
#include <ranges>
#include <thread>

#include "engine/audio/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "engine/storage/disk.h"
#include "game/core/events/event_util.h"
#include "game/core/loading/game_config_init_system.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "game/core/upward_calls.h"
#include "support/engine/test_engine.h"

namespace tarsk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Fits in an int, and being positive it keeps kNow - INT64_MAX, used in a test below, within 64
// bits.
constexpr int kNow = 1'800'000'000;

// The type is the hundreds of the id, so 203 becomes type 2 and 402 type 4. The price is in gold,
// and 0 lets an item be bought with an empty purse.
BuyCostConfig Item(int id, int price = 0) {
  return {.id = id, .name = "Rookie", .type = id / 100, .buyCost = {{EmRes::Gold, price}}};
}

// The fixture hands out its own address as the account, the tip display and the listener for item
// changes, so the profile takes its file name from here and its tips and events end up in the
// vectors below.
class ProfileTest : public testing::Test, public Tracked, public IAccount, public ITipDisplay {
 protected:
  ProfileTest() {
    Service<Application>().wallClock = [this] { return now; };
    Current<IAccount>() = this;
    Current<ITipDisplay>() = this;
    EventUtil::AddListener(EmEvent::ITEMDATACHANGE, this, &ProfileTest::OnItemChange);

    GameConfigInitSystem(World()).Initialize();
    GameConfigComponent& config = Config();
    // Items outside these four count as unknown and are dropped from a save. 202 is the one that a
    // new player does not own, which makes it the item to buy.
    for (int id : {103, 202, 203, 303}) config.BuyCostConfigMap[id] = Item(id);
    // Keyed by the level an item has now. Leaving level 1 costs 10 gold and takes 2 minutes, kept
    // in the profile as 120 seconds; leaving level 2 costs 20 and is done at once; level 3 has no
    // cost and is the top.
    config.UpdateCostConfigMap = {{1, {.updateCost = {{EmRes::Gold, 10}}, .updateTime = 2}},
                                  {2, {.updateCost = {{EmRes::Gold, 20}}, .updateTime = 0}},
                                  {3, {}}};
    // Star is how many stars a rank holds before the next star lifts the player to the following
    // rank; Gold and Diamond are paid when the rank's reward is claimed. Rank 3 is the last, so
    // stars stop there at 5.
    config.RankRewardCfgMap = {
        {1, {.Star = 3}}, {2, {.Diamond = 5, .Gold = 30, .Star = 4}}, {3, {.Star = 5}}};
    // Gold for each second away, and the most that one absence can pay: 3 seconds give 300, and
    // from 50 seconds on it stays at 5000.
    config.RewardCfgMap = {{1, {.Offline = 100, .MaxOffline = 5000}}};
    // Reserved names, parted by a bar.
    config.globalCfgsMsp = {{1, {.Str = "Admin|System"}}};
  }

  std::string GetFileName() const override { return account; }
  void ShowTips(const std::string& text) override { tips.push_back(text); }
  void OnItemChange(const EventArgs& args) {
    // Holds no value when the event was sent without an item.
    changes.push_back(args.Get<std::optional<ItemInfo>>(0));
  }

  // As at a new start: from the file, with nothing kept in memory.
  RoleModule& Load() {
    // Replacing the manager destroys the one before, and with it the profile that earlier
    // references point to. Fetch the profile again after each load.
    modules.emplace().Init();
    return *modules->roleModule();
  }
  RoleModule& LoadFrom(const std::string& json) {
    Data::Object file;
    // The save file is an object whose member RoleModule holds the profile as a string, so the
    // profile is JSON inside JSON and gets escaped once more here.
    file["RoleModule"] = {json};
    WriteFile(Path(), ToJson({std::move(file)}));
    return Load();
  }
  // The clock is advanced once, by the longest frame it allows, and the updates that follow all
  // see that same step. Ten updates make a second, which holds as long as kLongestFrame is a tenth
  // of a second.
  void Tick(int seconds) {
    Service<Clock>().BeginFrame(Clock::kLongestFrame);
    Service<Clock>().AdvanceGameTime();
    for (int i = 0; i < seconds * 10; ++i) modules->OnUpdate();
  }
  std::string Folder() const { return Service<Application>().writableFolder; }
  std::string Path() const { return Folder() + "/" + account + ".es3"; }
  // Folders, pipes, sockets and dangling links are left out. The order of a directory listing is
  // unspecified, so compare names only where a single file is expected, and otherwise the count.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(Folder())) {
      if (file.is_regular_file()) names.push_back(file.path().filename());
    }
    return names;
  }

  // Declared first, so that the engine exists before the other members and is destroyed after
  // them, the module manager among them.
  TestEngine test;
  int64_t now = kNow;
  // Tests may change this before loading; Path() puts it in as it stands, so it is right only for
  // names that need no escaping.
  std::string account = "SaveData";
  std::optional<ModuleManager> modules;
  std::vector<std::string> tips;
  std::vector<std::optional<ItemInfo>> changes;
};

TEST_F(ProfileTest, ANewPlayersSaveHasItsEstablishedForm) {
  Load().SetResData(EmRes::Gold, 7);
  modules->SaveAll(true);
  const std::string json = *SaveFile(Path()).Find("RoleModule");
  // The text itself is compared, so the order of members counts as well as their values: Gold, set
  // last, comes after the defaults. The guide steps between the two halves are left out.
  EXPECT_THAT(json,
              testing::StartsWith(R"({"dataMap":{"Rank":1,"privatePolicy":0,"chractorType":103,)"
                                  R"("meleeWeaponId":203,"hookWeaponId":303,"Gold":7},)"
                                  R"("allRoleList":{"103":{"id":103,"level":1,"updateTime":0}},)"
                                  R"("allMeleeList":{"203":{"id":203,"level":1,"updateTime":0}},)"
                                  R"("allShootList":{"303":{"id":303,"level":1,"updateTime":0}},)"
                                  R"("newPlayerGuideMap":{"gameStart":false,"move":false,)"));
  EXPECT_THAT(json, testing::EndsWith(
                        R"("killEnemy":false},"rewardRankList":{"1":1},"setMap":{"Sound":1,)"
                        R"("Shake":0,"Music":1,"Control":1,"UnloackFrame":0},"roleName":null})"));
}

// Each edit is saved and reloaded before the next, so one that failed to mark the profile as
// changed would be lost and show up here, not be carried along by its neighbour's save.
TEST_F(ProfileTest, EveryKindOfChangeSurvivesAPauseOnItsOwn) {
  LoadFrom(R"({"dataMap": {"Gold": 10}})");
  // The order matters. 202 must be bought before it can be used, and the upgrade of 203, which
  // takes all 10 gold, starts the wait that the tick shortens and the last edit cuts off.
  const std::function<void(RoleModule&)> edits[] = {
      [](RoleModule& p) { p.SetSetData(EmSet::Shake, 1); },
      [](RoleModule& p) { p.trySetName("小钩"); },
      [](RoleModule& p) { p.SendRankReward(1); },
      [](RoleModule& p) { p.TryBuyItemInfo({.id = 202, .type = 2}); },
      [](RoleModule& p) { p.TryUseItemInfo(Item(202)); },
      [](RoleModule& p) { p.TryUpdateItemInfo(Item(203)); },
      [&](RoleModule&) { Tick(1); },
      [](RoleModule& p) { p.UpdateItemColdDown(Item(203)); },
  };
  for (const auto& edit : edits) {
    SCOPED_TRACE(&edit - edits);
    // Fetched anew in each round, because the Load at the end of the round before destroyed the
    // previous profile.
    RoleModule& profile = *modules->roleModule();
    const std::string before = ToJson({Fields::Of(profile.data()).Write()});
    edit(profile);
    const std::string after = ToJson({Fields::Of(profile.data()).Write()});
    // An edit that did nothing would pass the comparison after the reload, so it must first be
    // seen to change something.
    EXPECT_NE(after, before);
    modules->SaveAll(true);
    EXPECT_EQ(ToJson({Fields::Of(Load().data()).Write()}), after);
  }
}

TEST_F(ProfileTest, ChangesStayPendingAfterAFailedWrite) {
  Load().SetResData(EmRes::Gold, 7);
  // A folder that is not empty stands where the file belongs, so the file cannot be put in place
  // until the folder is removed.
  std::filesystem::create_directories(Path() + "/in the way");
  modules->SaveAll(true);
  EXPECT_TRUE(modules->roleModule()->IsDirty());
  EXPECT_THAT(std::exchange(test.log.errors, {}), Contains(HasSubstr("SaveData.es3")));

  std::filesystem::remove_all(Path());
  // No new change is made in between: this save has work to do only because the failed one left
  // the profile dirty.
  modules->SaveAll(true);
  EXPECT_FALSE(modules->roleModule()->IsDirty());
  EXPECT_EQ(Load().GetResData(EmRes::Gold), 7);
}

TEST_F(ProfileTest, TheAccountNameCannotLeadOutOfTheFolder) {
  account = "../..\\x";
  Load();
  modules->SaveAll(true);
  // The slash becomes %2F and the backslash %5C, while the dots stay, which are harmless once
  // nothing separates them. The whole name is then a single file in the folder.
  EXPECT_THAT(Files(), ElementsAre("..%2F..%5Cx.es3"));
}

// A profile whose members are all unknown, as when they are spelt in another case, would be read
// as empty, and the next save would write over all that it holds.
TEST_F(ProfileTest, AnUnreadableProfileIsKeptAsideOnceAndAFreshOneStarts) {
  // Broken JSON, a value that is no object, an object without members, and two in which no member
  // is known. One known member would be enough to have the profile read and the unknown ones
  // passed over.
  const char* profiles[] = {"{broken", "[]", "{}", R"({"DataMap": {"Gold": 5}})",
                            R"({"datamap": {"Gold": 5}, "ROLENAME": "Ada", "pets": 3})"};
  for (const char* json : profiles) {
    SCOPED_TRACE(json);
    EXPECT_EQ(LoadFrom(json).GetResData(EmRes::Gold), 0);
    EXPECT_THAT(std::exchange(test.log.errors, {}), ElementsAre(HasSubstr(Path())));
    // Writes the fresh profile to the now vacant path. The load after it must log nothing, which
    // shows that a profile is set aside once and not at each start.
    modules->SaveAll(true);
    EXPECT_EQ(Load().GetResData(EmRes::Rank), 1);
    EXPECT_THAT(test.log.errors, IsEmpty());
  }
  // The number goes up with each file set aside, so the five profiles end as unreadable-1 to
  // unreadable-5 in the order they were loaded, none replacing another. The save itself is the
  // sixth file.
  for (size_t i = 0; i < std::size(profiles); ++i) {
    const std::string aside = fmt::format("{}.unreadable-{}", Path(), i + 1);
    EXPECT_THAT(SaveFile(aside).Find("RoleModule"), testing::Pointee(std::string(profiles[i])));
  }
  EXPECT_EQ(Files().size(), std::size(profiles) + 1);
}

TEST_F(ProfileTest, ASaveFileWithoutTheProfileIsKeptAsideAndNotWrittenInto) {
  // One letter is wrong in the name of the member, so the file is sound JSON but holds no profile
  // under the name that is looked up.
  const std::string misspelt = R"({"RoJeModule":"{\"dataMap\": {\"Gold\": 5}}"})";
  WriteFile(Path(), misspelt);
  EXPECT_EQ(Load().GetResData(EmRes::Gold), 0);
  EXPECT_THAT(std::exchange(test.log.errors, {}), ElementsAre(HasSubstr("RoleModule")));
  EXPECT_THAT(test.log.warnings, ElementsAre(HasSubstr("SaveData.es3.unreadable-1")));
  modules->SaveAll(true);
  EXPECT_EQ(ReadFile(Path() + ".unreadable-1"), misspelt);
  EXPECT_THAT(ReadFile(Path()), testing::Not(HasSubstr("RoJeModule")));

  // A file that is empty or an empty object has nothing to lose, so a new profile starts without
  // an error and without a second copy set aside.
  for (const char* nothing : {"", "{}"}) {
    WriteFile(Path(), nothing);
    EXPECT_EQ(Load().GetResData(EmRes::Rank), 1);
  }
  EXPECT_THAT(test.log.errors, IsEmpty());
  EXPECT_EQ(Files().size(), 2);
}

// Reads as the system does, until it is told to answer as a file that cannot be opened, or as
// one whose reading fails half-way.
struct FailingDisk : Disk {
  int OpenToRead(const std::string& path) override {
    // Set ahead of the call, so that the failing answer carries the reason that the message is
    // expected to spell out, here "Permission denied" and in Read "Input/output error".
    errno = EACCES;
    return failure == kCannotOpen ? -1 : Disk::OpenToRead(path);
  }
  long Read(int file, std::span<char> buffer) override {
    errno = EIO;
    return failure == kFailsHalfWay ? -1 : Disk::Read(file, buffer);
  }
  enum { kReads, kCannotOpen, kFailsHalfWay } failure = kReads;
};

TEST_F(ProfileTest, AProfileThatCannotBeReadStopsTheGameAndIsNeverWrittenOver) {
  // The test keeps its own share of the disk, so that it can switch the failure on and off after
  // the services have taken it over.
  auto disk = std::make_shared<FailingDisk>();
  Services::Active().Adopt<Disk>(disk);
  LoadFrom(R"({"dataMap": {"Gold": 5}})");
  const std::string saved = ReadFile(Path());
  for (const auto& [failure, reason] : {std::pair{FailingDisk::kCannotOpen, "Permission denied"},
                                        {FailingDisk::kFailsHalfWay, "Input/output error"}}) {
    disk->failure = failure;
    // Built apart from Init, so that the manager is still there after the throw and can be told to
    // exit and save as a closing game would.
    modules.emplace();
    try {
      modules->Init();
      ADD_FAILURE() << "the game went on";
    } catch (const FatalError& error) {
      EXPECT_THAT(error.what(), testing::AllOf(HasSubstr(Path()), HasSubstr(reason)));
    }
    EXPECT_EQ(modules->roleModule(), nullptr);
    // The disk works again before the saves, so a write would succeed. What protects the file is
    // that the manager refuses to write a profile it never read, and says so once over the exit
    // and both saves.
    disk->failure = FailingDisk::kReads;
    modules->OnPreExit();
    modules->SaveAll(true);
    modules->SaveAll(true);
    EXPECT_THAT(std::exchange(test.log.errors, {}), ElementsAre(HasSubstr("SaveData.es3")));
  }
  EXPECT_EQ(ReadFile(Path()), saved);
  // The file is not set aside either: nothing is known to be wrong with its contents, and the next
  // start may be able to read it.
  EXPECT_THAT(Files(), ElementsAre("SaveData.es3"));
}

// Something in place of a file, as a person would come to see it.
std::string Describe(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  // Asks about the path itself and not what it links to; otherwise a link would be described as
  // its target, and a replaced link could go unnoticed.
  switch (fs::symlink_status(path).type()) {
    case fs::file_type::symlink: return "a link to " + fs::read_symlink(path).string();
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::directory: {
      // The entries are named too, so that a folder that was emptied no longer matches its earlier
      // description.
      std::string folder = "a folder of";
      for (const auto& entry : fs::directory_iterator(path))
        folder += " " + entry.path().filename().string();
      return folder;
    }
    default: return "something else";
  }
}

void MakeSocket(const std::string& path) {
  sockaddr_un address{.sun_family = AF_UNIX};
  // The path has to leave room for a closing zero, which copy does not write; it comes from the
  // address having been zeroed when it was initialised.
  ASSERT_LT(path.size(), sizeof(address.sun_path));
  path.copy(address.sun_path, path.size());
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // Binding is what creates the socket in the folder, and it stays there after the descriptor is
  // closed.
  ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  close(socket);
}

// Should a reader wait at the pipe for a writer, one comes every while and goes at once, so that
// the test fails rather than hangs.
class WriterForAWaitingReader {
 public:
  explicit WriterForAWaitingReader(std::string pipe)
      : writer_([pipe = std::move(pipe)](std::stop_token stop) {
          std::mutex mutex;
          std::unique_lock lock(mutex);
          // The condition is never true, so this is a wait of ten seconds that a stop request cuts
          // short. Both ways out return false, which is why the stop is asked for separately
          // below.
          while (!std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(10),
                                                         [] { return false; })) {
            if (stop.stop_requested()) return;
            // Without blocking, the open fails at once when nobody reads from the pipe. If a
            // reader is waiting, it is let go and finds the end of the data when the descriptor
            // closes.
            close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
          }
        }) {}

 private:
  // Its destructor asks for the stop and joins, so leaving the scope ends the wait at once instead
  // of after ten seconds.
  std::jthread writer_;
};

TEST_F(ProfileTest, ThingsThatAreNoFileInPlaceOfTheProfileOrThePreferencesStopTheGameAndStay) {
  namespace fs = std::filesystem;
  const std::string preferences = Folder() + "/preferences.json";
  const std::string elsewhere = Folder() + "/elsewhere";
  struct Thing {
    std::function<void(const std::string&)> make;
    std::string reason;
  };
  // What to put at the path, and the reason the message must give. A link is judged by what it
  // leads to, so /dev/null counts as a device and the last entry as a folder, while a link to
  // nothing has a reason of its own.
  const Thing things[] = {
      {[](const std::string& path) { fs::create_symlink("gone.json", path); },
       "it is a link to gone.json, which is not there"},
      {[](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); },
       "it is a pipe, not a file"},
      {MakeSocket, "it is a socket, not a file"},
      {[](const std::string& path) { fs::create_symlink("/dev/null", path); },
       "it is a device, not a file"},
      {[](const std::string& path) { WriteFile(path + "/kept", ""); },
       "it is a folder, not a file"},
      {[&](const std::string& path) { fs::create_symlink(elsewhere, path); },
       "it is a folder, not a file"},
  };
  // Has to exist before the last entry links to it, or that link would be reported as leading
  // nowhere.
  fs::create_directories(elsewhere);
  for (const Thing& thing : things) {
    for (const std::string& path : {Path(), preferences}) {
      SCOPED_TRACE(path + ": " + thing.reason);
      thing.make(path);
      const std::string before = Describe(path);
      const WriterForAWaitingReader writer(path);
      try {
        if (path == preferences) Preferences().GetInt("loginType");
        // emplace finishes before Init throws, so modules holds a manager for the exit and the
        // save below.
        if (path != preferences) modules.emplace().Init();
        ADD_FAILURE() << "the game went on";
      } catch (const FatalError& error) {
        EXPECT_EQ(error.what(), fmt::format("{}: cannot be read: {}", path, thing.reason));
      }

      Preferences settings;
      if (path == preferences) {
        EXPECT_THROW(settings.GetInt("loginType"), FatalError);
        // A new value would normally be written by Save. It has to return false here, since the
        // settings that were never read would be lost.
        settings.SetInt("loginType", 4);
        EXPECT_FALSE(settings.Save());
      } else {
        modules->OnPreExit();
        modules->SaveAll(true);
      }
      EXPECT_THAT(std::exchange(test.log.errors, {}), ElementsAre(HasSubstr(path)));
      EXPECT_EQ(Describe(path), before);
      EXPECT_THAT(Files(), IsEmpty());
      // Removes a link and not its target, so the folder elsewhere is still there for the next
      // path and for the links to real files below.
      fs::remove_all(path);
    }
  }

  WriteFile(elsewhere + "/profile", R"({"RoleModule": "{\"dataMap\": {\"Gold\": 5}}"})");
  WriteFile(elsewhere + "/preferences", R"({"loginType": "4"})");
  // Links as such are not refused: one that leads to a proper file is read through.
  fs::create_symlink(elsewhere + "/profile", Path());
  fs::create_symlink(elsewhere + "/preferences", preferences);
  EXPECT_EQ(Load().GetResData(EmRes::Gold), 5);
  EXPECT_EQ(Preferences().GetInt("loginType"), 4);
}

TEST_F(ProfileTest, AnOddSaveIsCompletedIntoOneThatCanBePlayed) {
  RoleModule& profile = LoadFrom(R"({
    "dataMap": {"Gold": 2147483647, "Star": 2147483647, "chractorType": 999, "meleeWeaponId": 202},
    "allRoleList": {"999": {"id": 999, "level": 2147483647, "updateTime": 1}},
    "allMeleeList": {"203": {"id": 203, "level": -4, "updateTime": -9, "colour": "red"}},
    "allShootList": null, "setMap": {"Music": 0}, "pets": 3})");
  // The character 999 is not in the tables and the melee weapon 202 is not among the owned ones,
  // so both give way to the items that a new player starts with.
  EXPECT_EQ(profile.GetUseItemId(1), 103);
  EXPECT_EQ(profile.GetUseItemId(2), 203);
  EXPECT_EQ(*profile.GetItemInfo(203, 2), (ItemInfo{203, 1, 0}));
  EXPECT_EQ(profile.GetSetData(EmSet::Sound), 1);
  EXPECT_EQ(Service<SoundManager>().volume(SoundChannel::kMusic), 0);

  Tick(1);
  // Gold already stands at the largest int and must stay there instead of wrapping round. The
  // stars were cut to the 3 that rank 1 holds, so the match lifts the player by one rank and not
  // by as many as two billion stars would.
  profile.AddGameEndReward(INT_MAX, true);
  EXPECT_EQ(profile.GetResData(EmRes::Gold), INT_MAX);
  EXPECT_EQ(profile.GetResData(EmRes::Rank), 2);
  EXPECT_EQ(profile.GetItemInfo(999, 1), nullptr);
}

TEST_F(ProfileTest, ImpossibleNumbersInASaveAreBroughtIntoTheRangeOfTheRules) {
  struct Case {
    std::string dataMap;
    int64_t gold, diamond, rank, stars, loggedOut, rankAfterAMatch;
  };
  for (const Case& save : {
           Case{R"("Rank": -2147483648, "Star": -2147483648)", 0, 0, 1, 0, 0, 1},
           {R"("Rank": 2147483647, "Star": 2147483647)", 0, 0, 3, 5, 0, 3},
           {R"("Rank": 2, "Star": 5, "Gold": -1, "Diamond": -2147483648)", 0, 0, 2, 4, 0, 3},
           {R"("Gold": 9000000000, "Diamond": 3, "LogOutTime": -9)", INT_MAX, 3, 1, 0, 0, 1},
       }) {
    SCOPED_TRACE(save.dataMap);
    RoleModule& profile = LoadFrom(R"({"dataMap": {)" + save.dataMap + "}}");
    EXPECT_EQ(profile.GetResData(EmRes::Gold), save.gold);
    EXPECT_EQ(profile.GetResData(EmRes::Diamond), save.diamond);
    EXPECT_EQ(profile.GetResData(EmRes::Rank), save.rank);
    EXPECT_EQ(profile.GetResData(EmRes::Star), save.stars);
    EXPECT_EQ(profile.GetResData(EmRes::LogOutTime), save.loggedOut);
    // A match that ends with 1 health is worth one star. It moves the third save on, whose 5 stars
    // were cut to the 4 that rank 2 holds, and leaves the others in their rank: two have room for
    // the star and one is at the top.
    profile.AddGameEndReward(1, false);
    EXPECT_EQ(profile.GetResData(EmRes::Rank), save.rankAfterAMatch);
  }

  RoleModule& profile = LoadFrom(R"({
    "dataMap": {"meleeWeaponId": 202, "hookWeaponId": 999},
    "allRoleList": {"103": {"id": 103, "level": 2147483647, "updateTime": 2147483647}},
    "allMeleeList": {"203": {"id": 999, "level": -2147483648, "updateTime": 2147483647},
                     "0203": {"id": 203, "level": 2}, "303": {"id": 303}, "999": {"id": 999}},
    "allShootList": {"303": {"id": 303, "level": 2, "updateTime": -1}, "999": {"id": 999}},
    "rewardRankList": {"1": 2, "2": 7, "3": 1, "9": 1, "-1": 1, "x": 2},
    "roleName": ")" + std::string(10'000'000, 'a') +
                                 R"("})");
  // Level 3 is the top, so no upgrade can be running and the remaining time becomes 0. For 203 the
  // level is raised to 1 and the time cut to the 120 seconds that an upgrade from there takes.
  EXPECT_EQ(*profile.GetItemInfo(103, 1), (ItemInfo{103, 3, 0}));
  EXPECT_EQ(*profile.GetItemInfo(203, 2), (ItemInfo{203, 1, 120}));
  EXPECT_EQ(*profile.GetItemInfo(303, 3), (ItemInfo{303, 2, 0}));
  // One item stays in each list. "0203" is not how the id 203 is written, 303 is no melee weapon,
  // and 999 is unknown.
  EXPECT_EQ(profile.data().allMeleeList.size() + profile.data().allShootList.size(), 2);
  EXPECT_EQ(profile.GetUseItemId(2), 203);
  EXPECT_EQ(profile.GetUseItemId(3), 303);
  // The player is at rank 1. The value 7 for rank 2 means nothing and is dropped, as that rank is
  // not reached yet; a valid 1 for rank 3 stays. The keys 9, -1 and x name no rank of the table.
  EXPECT_EQ(profile.data().rewardRankList, (OrderedMap<std::string, int>{{"1", 2}, {"3", 1}}));
  EXPECT_EQ(profile.GetRoleName(), std::string(RoleModule::kLongestName, 'a'));

  // Fifteen characters, of which the first twelve are kept. The limit counts characters, not
  // bytes, so none is cut in half.
  const std::string name = "有十二个字的名字的一位玩家还有";
  EXPECT_EQ(LoadFrom(R"({"roleName": ")" + name + R"("})").GetRoleName(),
            "有十二个字的名字的一位玩");
}

// What each value of a save that is not one of its field's type reads as, the rest of the save
// kept as it is. Absent: as though the save did not hold it, so that the profile's defaults apply.
TEST_F(ProfileTest, EachValueOfTheWrongKindIsBroughtIntoRangeAloneAndNamed) {
  const Data save = ParseJson(R"({
    "dataMap": {"Gold": 10, "Diamond": 20, "LogOutTime": 30, "Rank": 2, "Star": 3,
                "chractorType": 103, "meleeWeaponId": 202, "hookWeaponId": 303, "controlType": 1,
                "privatePolicy": 1, "RewardRank": 1},
    "allRoleList": {"103": {"id": 103, "level": 1, "updateTime": 30}},
    "allMeleeList": {"203": {"id": 203, "level": 1, "updateTime": 60},
                     "202": {"id": 202, "level": 2, "updateTime": 0}},
    "allShootList": {"303": {"id": 303, "level": 1, "updateTime": 0}},
    "newPlayerGuideMap": {"move": true},
    "rewardRankList": {"1": 2, "2": 1, "3": 1},
    "setMap": {"Sound": 0, "Shake": 1, "Music": 0, "Control": 0, "UnloackFrame": 1},
    "roleName": "Ada"})",
                              "save");
  using Reading = std::optional<std::string>;
  const Reading absent;
  const std::string intTop = std::to_string(INT_MAX);
  const std::string intBottom = std::to_string(INT_MIN);
  // A field of some kind, and what a fraction of 1.5, a number past the top and one past the
  // bottom of its type, and a value of another kind each read as. Resources are wide, of 64 bits.
  enum Kind { kWide, kWhole, kFlag, kText, kRecord };
  // The readings are JSON text, to be put in place of the odd value, and the path leads from the
  // root of the profile to the field.
  struct Field {
    std::vector<std::string> path;
    Kind kind;
    Reading fraction, top, bottom, other;
  };
  const auto resource = [&](std::string name, Reading top = {}, Reading bottom = {"0"}) {
    return Field{{"dataMap", name}, kWide, "1", top.value_or(intTop), bottom, absent};
  };
  // These have no lower limit of their own at 0. An id that no item has is replaced afterwards,
  // but in the same way for the odd value and for its reading, so both loads still agree.
  const auto signedResource = [&](std::string name) { return resource(name, {}, intBottom); };
  // An item's id is the one that its key spells, whatever the save holds.
  const auto item = [&](std::string list, std::string id) {
    return std::vector<Field>{{{list, id, "id"}, kWhole, id, id, id, id},
                              {{list, id, "level"}, kWhole, "1", "3", "1", "1"},
                              {{list, id, "updateTime"}, kWhole, "1", "120", "0", "0"}};
  };
  const auto setting = [&](std::string name) {
    return Field{{"setMap", name}, kWhole, "1", "1", "1", absent};
  };
  // The limits follow from the save above and the tables: Rank ends at 3, and Star at the 4 that
  // rank 2 holds. LogOutTime alone may use all 64 bits. A reward for rank 2, which is reached,
  // falls back to 1, while one for rank 3 is dropped.
  std::vector<Field> fields = {
      resource("Gold"),
      resource("Diamond"),
      resource("LogOutTime", std::to_string(INT64_MAX)),
      resource("Rank", "3", "1"),
      resource("Star", "4"),
      signedResource("chractorType"),
      signedResource("meleeWeaponId"),
      signedResource("hookWeaponId"),
      signedResource("controlType"),
      signedResource("privatePolicy"),
      signedResource("RewardRank"),
      {{"newPlayerGuideMap", "move"}, kFlag, absent, absent, absent, absent},
      {{"rewardRankList", "2"}, kWhole, "1", "1", "1", absent},
      {{"rewardRankList", "3"}, kWhole, "1", absent, absent, absent},
      setting("Sound"),
      setting("Shake"),
      setting("Music"),
      setting("Control"),
      setting("UnloackFrame"),
      {{"roleName"}, kText, absent, absent, absent, absent},
  };
  for (const char* member : {"dataMap", "allRoleList", "allMeleeList", "allShootList",
                             "newPlayerGuideMap", "rewardRankList", "setMap"}) {
    fields.push_back({{member}, kRecord, absent, absent, absent, absent});
  }
  for (const auto& [list, id] : {std::pair{"allRoleList", "103"},
                                 {"allMeleeList", "203"},
                                 {"allMeleeList", "202"},
                                 {"allShootList", "303"}}) {
    std::ranges::move(item(list, id), std::back_inserter(fields));
  }

  // Changes or removes one value in a copy of the save, loads it and gives back the whole profile
  // as text, so a side effect on another field would show as well.
  const auto read = [&](const std::vector<std::string>& path, const Reading& value) {
    Data changed = save;
    Data* at = &changed;
    for (const std::string& key : path | std::views::take(path.size() - 1)) {
      at = &std::get<Data::Object>(at->value)[key];
    }
    auto& members = std::get<Data::Object>(at->value);
    if (value) members[path.back()] = ParseJson(*value, "value");
    if (!value) members.erase(path.back());
    return ToJson({Fields::Of(LoadFrom(ToJson(changed)).data()).Write()});
  };
  for (const Field& field : fields) {
    // 1e300 is far beyond every integer type, and 18446744073709551616 is one more than 64 bits
    // can hold even without a sign.
    std::vector<std::pair<std::string, Reading>> values = {{"1.5", field.fraction},
                                                           {"1e300", field.top},
                                                           {"18446744073709551616", field.top},
                                                           {"-1e300", field.bottom},
                                                           {"[1, 2]", field.other}};
    // One past either end of an int. The wide fields are left out, as a 64-bit field can hold
    // these numbers.
    if (field.kind == kWhole) {
      values.insert(values.end(), {{"2147483648", field.top}, {"-2147483649", field.bottom}});
    }
    // A value is skipped where it is of the field's own kind. Null is skipped for the name, which
    // a new player's save holds as null, and for records.
    if (field.kind != kText) values.emplace_back("\"12\"", field.other);
    if (field.kind != kRecord) values.emplace_back(R"({"a": 1})", field.other);
    if (field.kind != kFlag) values.emplace_back("true", field.other);
    if (field.kind != kText && field.kind != kRecord) values.emplace_back("null", field.other);
    for (const auto& [value, reading] : values) {
      const std::string place = fmt::format("$.{}", fmt::join(field.path, "."));
      SCOPED_TRACE(place + " = " + value);
      test.log.warnings.clear();
      EXPECT_EQ(read(field.path, value), read(field.path, reading));
      // One warning over both loads: the odd value is named once, and its reading is taken without
      // a word. The colon ends the path, so a warning about a member further inside would not
      // match.
      EXPECT_THAT(test.log.warnings, ElementsAre(HasSubstr(place + ":")));
    }
  }
}

// Every rule takes a setting that is not 0 for on: with Control neither 0 nor 1 the player would
// have neither the attack button nor the strike that comes by itself.
TEST_F(ProfileTest, SettingsAreReadAsOnOrOff) {
  RoleModule& profile = LoadFrom(
      R"({"setMap": {"Sound": 7, "Shake": 0, "Music": -3, "Control": 2, "UnloackFrame": 5}})");
  EXPECT_EQ(profile.data().setMap,
            (OrderedMap<std::string, int>{
                {"Sound", 1}, {"Shake", 0}, {"Music", 1}, {"Control", 1}, {"UnloackFrame", 1}}));
  EXPECT_EQ(Service<SoundManager>().volume(SoundChannel::kMusic), 1);
  // UnloackFrame switched on means 30 frames a second, and off means 60.
  EXPECT_EQ(Service<Application>().targetFrameRate, 30);
}

TEST_F(ProfileTest, EveryRankReachedHasARewardReadyOrClaimed) {
  RoleModule& profile =
      LoadFrom(R"({"dataMap": {"Rank": 2}, "rewardRankList": {"2": 7, "1": -1, "3": 0}})");
  // 1 is ready and 2 claimed. Ranks 1 and 2 are reached, so their impossible values become 1 and
  // the player loses no reward; the 0 for rank 3, not reached, is dropped.
  EXPECT_EQ(profile.data().rewardRankList, (OrderedMap<std::string, int>{{"2", 1}, {"1", 1}}));
  EXPECT_TRUE(profile.SendRankReward(2));
  EXPECT_EQ(profile.GetResData(EmRes::Gold), 30);

  // Here rank 2 is missing and the "2" for rank 3 is text, not a number. Both become ready, while
  // the claimed reward of rank 1 stays claimed.
  const RoleModule& later =
      LoadFrom(R"({"dataMap": {"Rank": 3}, "rewardRankList": {"1": 2, "3": "2"}})");
  EXPECT_EQ(later.data().rewardRankList,
            (OrderedMap<std::string, int>{{"1", 2}, {"2", 1}, {"3", 1}}));
}

TEST_F(ProfileTest, ANameFromTheSaveLosesWhatTheRenameFieldWouldNotLetThrough) {
  // The strings are raw, so the escapes are undone by the JSON reader. Control characters go
  // before the length is cut and do not use up any of the twelve places; a name with nothing left
  // reads like no name at all.
  for (const auto& [saved, read] :
       {std::pair{R"(A\nd\ta\u0000\r\u001b\u007f\u0085!)", "Ada!"},
        {R"(\u000b有十二个字的名字的\n一位玩家还有)", "有十二个字的名字的一位玩"},
        {R"(\n\t)", "Rookie"}}) {
    EXPECT_EQ(LoadFrom(R"({"roleName": ")" + std::string(saved) + R"("})").GetRoleName(), read);
  }
}

TEST_F(ProfileTest, ASaveThatTheGameCouldHaveWrittenReadsExactlyAsItIs) {
  std::string steps;
  for (const EnumMember& step : EnumMembers<GuideType>()) {
    // Alternates true and false, so that both values of a step are carried through.
    steps += fmt::format(R"({}"{}":{})", steps.empty() ? "" : ",", step.name, step.value % 2 == 0);
  }
  // Many values sit right at their limit, such as level 3, 120 seconds, 5 stars at rank 3 and a
  // name of twelve characters, so a limit set one too low would show. Keys out of numeric order,
  // as 203 before 202, must keep their places.
  const std::string save =
      R"({"dataMap":{"Rank":3,"privatePolicy":1,"chractorType":103,"meleeWeaponId":202,)"
      R"("hookWeaponId":303,"Gold":2147483647,"Star":5,"LogOutTime":4102444800,"Diamond":0},)"
      R"("allRoleList":{"103":{"id":103,"level":3,"updateTime":0}},)"
      R"("allMeleeList":{"203":{"id":203,"level":1,"updateTime":120},)"
      R"("202":{"id":202,"level":2,"updateTime":0}},)"
      R"("allShootList":{"303":{"id":303,"level":1,"updateTime":1}},)"
      R"("newPlayerGuideMap":{)" +
      steps +
      R"(},)"
      R"("rewardRankList":{"1":2,"3":1,"2":2},"setMap":{"Sound":0,"Shake":1,"Music":1,)"
      R"("Control":0,"UnloackFrame":1},"roleName":"十二个字的名字的一位玩家"})";
  EXPECT_EQ(ToJson({Fields::Of(LoadFrom(save).data()).Write()}), save);
}

TEST_F(ProfileTest, AProfileOfTensOfThousandsOfKeysReadsWholeAndInOrder) {
  constexpr int kKeys = 60'000;
  std::string json = R"({"newPlayerGuideMap": {)";
  for (int i = 0; i < kKeys; ++i) json += fmt::format(R"("step{}": false, )", i);
  json += R"("move": true}})";
  RoleModule& profile = LoadFrom(json);
  EXPECT_TRUE(profile.GetGuideFinish(GuideType::move));
  EXPECT_FALSE(profile.GetGuideFinish(GuideType::gameStart));
  const auto& steps = profile.data().newPlayerGuideMap;
  // Steps that the game does not know are kept, and the known ones that the save lacks are added.
  // Only "move" was in the save, so the total is the 60,000 plus every member of GuideType.
  ASSERT_EQ(steps.size(), kKeys + EnumMembers<GuideType>().size());
  EXPECT_EQ(steps.begin()[kKeys - 1].first, fmt::format("step{}", kKeys - 1));

  const std::string read = ToJson({Fields::Of(profile.data()).Write()});
  modules->SaveAll(true);
  EXPECT_EQ(ToJson({Fields::Of(Load().data()).Write()}), read);
}

TEST_F(ProfileTest, APurchaseIsPaidOnceAndOnlyIfAffordable) {
  RoleModule& profile = LoadFrom(R"({"dataMap": {"Gold": 50}})");
  // 51 is one more than the player has. The purchase gives null and a tip, and the item cannot be
  // used afterwards.
  EXPECT_EQ(profile.TryBuyItemInfo(Item(202, 51)), nullptr);
  EXPECT_THAT(tips, ElementsAre(StartsWith("金币不足\n")));
  profile.TryUseItemInfo(Item(202));
  EXPECT_EQ(profile.GetUseItemId(2), 203);

  EXPECT_NE(profile.TryBuyItemInfo(Item(202, 20)), nullptr);
  // Buying an owned item again returns it without payment or a further event, so 50 gold becomes
  // 30 and not 10.
  EXPECT_NE(profile.TryBuyItemInfo(Item(202, 20)), nullptr);
  EXPECT_EQ(profile.GetResData(EmRes::Gold), 30);
  EXPECT_THAT(changes, ElementsAre(std::nullopt, ItemInfo{202, 1, 0}));

  profile.TryUseItemInfo(Item(202));
  EXPECT_EQ(profile.GetUseItemId(2), 202);
  EXPECT_EQ(World().game().playerEquipChangeRecord().oldMeleeEquipId, 203);

  // An entry of no kind that the profile keeps is not sold: it would be paid for and lost.
  EXPECT_EQ(profile.TryBuyItemInfo(Item(402, 5)), nullptr);
  EXPECT_EQ(profile.GetResData(EmRes::Gold), 30);
}

TEST_F(ProfileTest, AnUpgradeTakesItsTimeAndStopsAtTheTopLevel) {
  RoleModule& profile = LoadFrom(R"({"dataMap": {"Gold": 100}})");
  // Neither call has a wait to end, as 202 is not owned and 203 is not being upgraded. They must
  // change nothing and send no event.
  profile.UpdateItemColdDown(Item(202));
  profile.UpdateItemColdDown(Item(203));
  EXPECT_FALSE(profile.TryUpdateItemInfo(Item(202)));

  EXPECT_TRUE(profile.TryUpdateItemInfo(Item(203)));
  // Refused while the first upgrade is still running, so the 10 gold are not taken twice.
  EXPECT_FALSE(profile.TryUpdateItemInfo(Item(203)));
  Tick(119);
  EXPECT_EQ(profile.GetWeaponLevelById(203), 1);
  Tick(1);
  // The step from level 2 takes no time, so it is complete on return and the next call already
  // meets the top level. The two upgrades cost 10 and 20, which leaves 70 of the 100 gold.
  EXPECT_TRUE(profile.TryUpdateItemInfo(Item(203)));
  EXPECT_FALSE(profile.TryUpdateItemInfo(Item(203)));

  EXPECT_THAT(changes,
              ElementsAre(ItemInfo{203, 1, 120}, ItemInfo{203, 2, 0}, ItemInfo{203, 3, 0}));
  EXPECT_EQ(profile.GetResData(EmRes::Gold), 70);
}

TEST_F(ProfileTest, MatchesPayGoldAndClimbTheRanksAcrossRestarts) {
  struct Match {
    int health;
    bool isDouble;
    int gold, rank, stars;
  };
  // Gold grows by the health left, doubled on request: 6 gives 12. A full rank is left with the
  // next star and not before: 3 stars stay in rank 1, and one more makes rank 2 with 1. At rank 2,
  // 4 stars and 2 more make rank 3 with 2.
  for (const Match& match : {Match{0, false, 0, 1, 1},
                             {6, true, 12, 1, 3},
                             {5, false, 17, 2, 1},
                             {11, false, 28, 2, 4},
                             {10, false, 38, 3, 2},
                             {40, false, 78, 3, 5},
                             {40, false, 118, 3, 5}}) {
    RoleModule& profile = Load();
    profile.AddGameEndReward(match.health, match.isDouble);
    EXPECT_EQ(profile.GetResData(EmRes::Gold), match.gold);
    EXPECT_EQ(profile.GetResData(EmRes::Rank), match.rank) << match.gold;
    EXPECT_EQ(profile.GetResData(EmRes::Star), match.stars) << match.gold;
    modules->SaveAll(true);
  }

  RoleModule& profile = Load();
  EXPECT_TRUE(profile.SendRankReward(2));
  EXPECT_FALSE(profile.SendRankReward(2));
  // The table has no rank 4, so nothing can be claimed. The one claim that succeeds adds 30 gold
  // to the 118.
  EXPECT_FALSE(profile.SendRankReward(4));
  EXPECT_EQ(profile.GetResData(EmRes::Gold), 148);
  EXPECT_EQ(profile.GetResData(EmRes::Diamond), 5);
}

TEST_F(ProfileTest, TimeAwayIsPaidOnceUpToItsCap) {
  constexpr int64_t kYear = 365 * 24 * 3600;
  // A clock set back gives nothing, even with the latest time that 64 bits can hold. A year is
  // 31,536,000 seconds, worth 3,153,600,000 gold, which is more than an int holds, so the cap has
  // to apply before the sum is narrowed.
  for (const auto& [away, reward] :
       {std::pair<int64_t, int>{-5, 0}, {kNow - INT64_MAX, 0}, {0, 0}, {3, 300}, {kYear, 5000}}) {
    RoleModule& profile = Load();
    profile.SetResData(EmRes::LogOutTime, kNow - away);
    EXPECT_EQ(profile.GetOfflineReard(), reward);
    // The first call uses up the time away, so asking again must not pay twice.
    EXPECT_EQ(profile.GetOfflineReard(), 0);
    EXPECT_EQ(profile.GetResData(EmRes::Gold), reward);
  }
}

TEST_F(ProfileTest, TheTimeOfLeavingSurvivesTheYear2038) {
  // The first is the last second that a signed 32-bit number can hold, the second lies well past
  // it.
  for (const int64_t leaving : {int64_t{2'147'483'647}, int64_t{4'102'444'800}}) {
    now = leaving;
    Load();
    // Leaving puts the time into the profile, so it has to come before the save.
    modules->OnPreExit();
    modules->SaveAll(true);
    EXPECT_THAT(*SaveFile(Path()).Find("RoleModule"),
                HasSubstr(fmt::format(R"("LogOutTime":{})", leaving)));
    now += 3;
    RoleModule& profile = Load();
    EXPECT_EQ(profile.GetResData(EmRes::LogOutTime), leaving);
    EXPECT_EQ(profile.GetOfflineReard(), 300);
  }
}

TEST_F(ProfileTest, ANameReachesTheMatchRecordUnlessItIsReserved) {
  RoleModule& profile = Load();
  EXPECT_FALSE(profile.trySetName("System"));
  EXPECT_EQ(profile.GetRoleName(), "Rookie");

  World().game().isPlayer(true);
  FindPlayer()->AddActorId(7);
  // The record is keyed by actor id and must exist before the renaming, which looks up the
  // player's entry, here 7, and fills in the name.
  World().game().SetGameRoundRecord({{7, {}}});
  EXPECT_TRUE(profile.trySetName("Ada"));
  EXPECT_EQ(World().game().gameRoundRecord().gameRoundRecordList[7].name, "Ada");
}

TEST_F(ProfileTest, SettingsTakeEffectAtOnce) {
  RoleModule& profile = Load();
  SceneObject& button = test.scene.Create("Attack");
  // One object stands for all three buttons, which is enough to see them shown or hidden.
  World().input().SetContollBtn(&button, &button, &button);
  // On comes first and off second, so each setting is seen to change in both directions and not
  // just to match its default.
  for (int on : {1, 0}) {
    for (EmSet type : {EmSet::Sound, EmSet::Control, EmSet::UnloackFrame}) {
      profile.SetSetData(type, on);
    }
    EXPECT_EQ(Service<SoundManager>().volume(SoundChannel::kInterface), on);
    EXPECT_EQ(button.activeSelf(), !on);
    EXPECT_EQ(Service<Application>().targetFrameRate, on ? 30 : 60);
  }
}

TEST_F(ProfileTest, AnItemsAttributesComeFromItsRowByLevel) {
  Config().BuyCostConfigMap[203].attrArray = 9;
  // The outer list has one entry for each level from 1 on, and each entry holds pairs of an
  // attribute's number and its value. Two entries make 2 the highest level, whose last pair is 6
  // with 0.5.
  Config().AttrCfgMap[9] = ReadValue<AttrCfg>(DataNode::FromJson(
      R"({"attrStr": "[[[4, 1]], [[4, 2], [6, 0.5]]]", "shopShowStr": "[Reach,3]"})", "row"));
  RoleModule& profile = Load();
  EXPECT_EQ(profile.GetMaxLevel(203), 2);
  EXPECT_EQ(profile.GetItemAttr(203, 2)->back().attribute, AttributeEnum::meleeCheckDistance);
  EXPECT_EQ(profile.GetItemAttr(203, 2)->back().value, 0.5f);
  // Levels 0 and 3 lie outside the list, 202 has no attributes set, and 999 is no item. Callers
  // get null for each and have to check.
  for (const auto& [id, level] : {std::pair{203, 0}, {203, 3}, {202, 1}, {999, 1}}) {
    EXPECT_EQ(profile.GetItemAttr(id, level), nullptr);
  }
  EXPECT_THAT(*profile.GetItemAttrNew(203), ElementsAre("Reach", "3"));
  // A pair without its value is refused when the row is read, not later when an item is used.
  EXPECT_THROW(ReadValue<AttrCfg>(DataNode::FromJson(R"({"attrStr": "[[[4]]]"})", "row")),
               ContentError);
}

}  // namespace
}  // namespace tarsk
