/*
 * Starts the whole game under test control, in some tests with a setting, a content file or the
 * disk altered, and checks what it loads, reports and saves. The tests of the start watch the
 * events, tables and errors that come out of it. The tests of the profile change it through
 * Profile(), then compare its JSON with what a reboot or the save file gives back. BrokenDisk
 * takes the place of the disk service to make saving fail on demand.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>

#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "engine/ecs/entity_collector.h"
#include "engine/storage/disk.h"
#include "game/core/events/event_util.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "support/engine/temporary_folder.h"
#include "support/game/playtest.h"

namespace tarsk {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kRival1 = 2;
constexpr char kNotSaved[] = "进度未能保存\n<small>Your progress could not be saved</small>";

// Notes the milestones of a boot as they pass.
class BootWitness : public Tracked {
 public:
  BootWitness() {
    EventUtil::AddListener(EmEvent::CONFIG_COMPLETE, this, &BootWitness::OnEvent);
    EventUtil::AddListener(EmEvent::MODULE_COMPLETE, this, &BootWitness::OnEvent);
    settled_.Watch(AssetsMatcher::AssetsLoadGroupDone().Added());
  }

  size_t settledGroups() const { return settled_.entities().size(); }

  std::vector<std::string_view> events;

 private:
  void OnEvent(const EventArgs& args) { events.push_back(args.type); }

  EntityCollector settled_{World().assets()};
};

TEST(Boot, TheRealSceneLoadsItsConfigurationItsProfileAndBothGroups) {
  for (Platform platform : {Platform::kDesktop, Platform::kAndroid}) {
    Playtest game({.adjust = [&](EngineSettings& s) { s.application.platform = platform; }});
    // Made before the log-in, so that neither event slips by, and declared after the game, so that
    // it is destroyed while the game still stands.
    const BootWitness witness;
    game.LogIn();
    game.Wait(3);
    EXPECT_THAT(witness.events, ElementsAre("CONFIG_COMPLETE", "MODULE_COMPLETE"));
    EXPECT_EQ(witness.settledGroups(), 2);
    EXPECT_TRUE(Config().actorInfos.contains(ActorInfo::kPlayerConfigId));
    EXPECT_THAT(game.Errors(), IsEmpty());
  }
}

TEST(Boot, ABrokenModelIsReportedOnceHoweverManyFightersWearIt) {
  // Just the four bytes that open a binary glTF file, with no further header or data behind them.
  Playtest game({.content = {{"Models/Minion1.glb", "glTF"}}});
  game.EnterLobby();
  game.Tap("Play");
  game.Wait(3);
  EXPECT_THAT(game.Errors(),
              testing::UnorderedElementsAre(
                  testing::HasSubstr("Models/Minion1.glb: is not a whole model"),
                  "actor configuration 4: no body comes from Fighters/Minion1.prefab"));
}

TEST(Boot, EveryItemInTheShopHasAttributesForEachLevel) {
  Playtest game;
  game.LogIn();
  ASSERT_EQ(Config().BuyCostConfigMap.size(), 15);
  for (const auto& [id, item] : Config().BuyCostConfigMap) {
    EXPECT_EQ(item.type, id / 100);
    EXPECT_EQ(Profile().GetMaxLevel(id), Config().UpdateCostConfigMap.size()) << id;
  }
}

TEST(Boot, AProfileThatIsChangedPausedAndKilledComesBackTheSame) {
  Playtest game;
  game.LogIn();
  Profile().AddResData(EmRes::Gold, 1000);
  const BuyCostConfig& dagger = *Config().BuyCostConfigMap.Find(202);
  ASSERT_TRUE(Profile().TryBuyItemInfo(dagger));
  Profile().TryUseItemInfo(dagger);
  Profile().trySetName("小钩");
  const Data::Object saved = Fields::Of(Profile().data()).Write();

  game.Pause();
  game.Reboot();
  game.LogIn();
  EXPECT_EQ(ToJson({Fields::Of(Profile().data()).Write()}), ToJson({saved}));
  EXPECT_THAT(game.Errors(), IsEmpty());
}

// As the save file holds it.
std::string SavedProfile() { return ToJson({Fields::Of(Profile().data()).Write()}); }

// The id must be in the table, since what Find answers is dereferenced at once. The changes below
// look the item up at each use and so hold no reference across a reboot.
const BuyCostConfig& Item(int id) { return *Config().BuyCostConfigMap.Find(id); }

// Each change is followed by a frame and then a kill: no pause, no quit.
TEST(Boot, WhatThePlayerEarnsBuysOrChoosesOutlivesACrash) {
  // The order counts, as the profile lives on from one entry to the next: item 102 is bought,
  // used, upgraded and cut short in four separate runs of the game.
  const std::pair<const char*, std::function<void(Playtest&)>> changes[] = {
      {"a match's reward", [](Playtest&) { Profile().AddGameEndReward(12, false); }},
      {"a purchase",
       [](Playtest&) {
         Profile().AddResData(EmRes::Gold, 130);
         Profile().TryBuyItemInfo(Item(102));
       }},
      {"its use", [](Playtest&) { Profile().TryUseItemInfo(Item(102)); }},
      {"an upgrade",
       [](Playtest&) {
         Profile().AddResData(EmRes::Gold, 90);
         Profile().TryUpdateItemInfo(Item(102));
       }},
      {"an upgrade cut short", [](Playtest&) { Profile().UpdateItemColdDown(Item(102)); }},
      {"an upgrade waited out",
       [](Playtest& game) {
         Profile().AddResData(EmRes::Gold, 90);
         Profile().TryUpdateItemInfo(Item(203));
         // An ASSERT in here leaves only this lambda, and the test goes on to the reboot.
         ASSERT_TRUE(game.WaitUntil([] { return Profile().GetWeaponLevelById(203) == 2; }, 70));
       }},
      {"a rank's reward", [](Playtest&) { Profile().SendRankReward(1); }},
      {"time away",
       [](Playtest& game) {
         Profile().SetResData(EmRes::LogOutTime, game.wallClock - 30);
         ASSERT_EQ(Profile().GetOfflineReard(), 30);
       }},
      {"a name", [](Playtest&) { Profile().trySetName("小钩"); }},
      {"a setting", [](Playtest&) { Profile().SetSetData(EmSet::Shake, 1); }},
  };
  Playtest game;
  game.LogIn();
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    make(game);
    game.Step();
    const std::string kept = SavedProfile();
    game.Reboot();
    game.LogIn();
    EXPECT_EQ(SavedProfile(), kept);
  }
  EXPECT_EQ(Profile().GetItemInfo(102, 1)->level, 2);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

// Fills up, or refuses to make a file as a folder that may not be written does, when told to.
class BrokenDisk : public Disk {
 public:
  int CreateFile(const std::string& path) override {
    // Counted before the refusal, so that tries in a folder that cannot be written count too.
    ++filesCreated;
    return Fails(EACCES) ? -1 : Disk::CreateFile(path);
  }
  long Write(int file, std::string_view bytes) override {
    return Fails(ENOSPC) ? -1 : Disk::Write(file, bytes);
  }

  int failure = 0;
  int filesCreated = 0;

 private:
  // Sets errno as a failing system call would, and the caller then answers -1. A failure of 0
  // matches neither reason, so the disk then works.
  bool Fails(int reason) {
    if (failure != reason) return false;
    errno = reason;
    return true;
  }
};

// The data folder is a link, so that it can be made to lead nowhere.
TEST(Boot, ASaveThatFailsIsToldOnceOnTheScreenAndInTheLogUntilOneSucceedsAndWritesOverNothing) {
  const struct {
    const char* disk;
    int failure;
  } cases[] = {{"full", ENOSPC}, {"not writable", EACCES}, {"a link to nowhere", ENOENT}};
  for (const auto& [disk, failure] : cases) {
    SCOPED_TRACE(disk);
    const TemporaryFolder root;
    const std::string folder = root / "disk";
    const std::string profile = root / "data/TAPlocal.es3";
    std::filesystem::create_directory(folder);
    std::filesystem::create_directory_symlink(folder, root / "data");
    Playtest game(
        {.adjust = [&](EngineSettings& s) { s.application.writableFolder = root / "data"; }});
    const auto broken = std::make_shared<BrokenDisk>();
    // The test keeps its own share of the disk, to break it and count the tries while the game
    // uses it.
    Services::Active().Adopt<Disk>(broken);
    const auto breakTheDisk = [&, failure](bool breaks) {
      if (failure != ENOENT) {
        broken->failure = breaks ? failure : 0;
      } else if (breaks) {
        // The link stays and its target goes, so that a path through it fails with ENOENT in the
        // real file system, without help from BrokenDisk.
        std::filesystem::remove_all(folder);
      } else {
        std::filesystem::create_directory(folder);
      }
    };
    const auto earn = [&] {
      Profile().AddGameEndReward(12, false);
      game.Step();
    };
    const auto expectSaved = [&] {
      EXPECT_EQ(*SaveFile(profile).Find("RoleModule"), SavedProfile());
    };
    game.EnterLobby();
    earn();
    expectSaved();

    // The second round shows that a success makes the next failure worth telling again: the errors
    // number 1 after the first round and 2 after the second.
    for (size_t round = 1; round <= 2; ++round) {
      const std::string saved = ReadFile(profile);
      breakTheDisk(true);
      earn();
      EXPECT_EQ(game.Read("Toast"), kNotSaved);
      ASSERT_EQ(game.Errors().size(), round);
      EXPECT_THAT(game.Errors().back(),
                  testing::AllOf(HasSubstr("TAPlocal.es3"), HasSubstr(std::strerror(failure))));
      // The test changes nothing in the profile during the wait, so the count of files must stand
      // still.
      const int tries = broken->filesCreated;
      game.Wait(3);
      EXPECT_EQ(broken->filesCreated, tries) << "a failed save is tried again at every frame";
      // This change cannot be saved either, but a fault already told adds neither a toast nor an
      // error.
      earn();
      EXPECT_FALSE(game.Shows("Toast"));
      EXPECT_EQ(game.Errors().size(), round);
      // A save must not build the missing folder itself. On the other disks the old file has to
      // stay byte for byte, with no new one left beside it.
      if (failure == ENOENT) {
        EXPECT_FALSE(std::filesystem::exists(folder));
      } else {
        EXPECT_EQ(ReadFile(profile), saved);
        EXPECT_FALSE(std::filesystem::exists(profile + ".new"));
      }

      breakTheDisk(false);
      // One more change brings on the save, which must then hold what was earned while the disk
      // was broken as well.
      earn();
      EXPECT_FALSE(game.Shows("Toast"));
      expectSaved();
    }
  }
}

// The start cannot go on without any of its tables, so it stops rather than wait for ever.
TEST(Boot, AStartUpTableThatDoesNotParseStopsTheStartNamingTheFileAndThePlace) {
  const std::pair<const char*, const char*> tables[] = {
      {"Config/Rank/AllRankRewardCfg.asset.json",
       R"({"type": "AllRankRewardCfg", "allRankRewardCfg": [{"Stars": 3}]})"},
      {"Config/ControllerConfig.asset.json", "{\n  \"type\": \"GameControllerConfig\",\n  ]"},
  };
  const char* places[] = {R"(AllRankRewardCfg\.asset\.json: .*\$\.allRankRewardCfg\[0\]\.Stars)",
                          R"(ControllerConfig\.asset\.json: .*line 3)"};
  for (size_t i = 0; i < std::size(tables); ++i) {
    Playtest game({.content = {tables[i]}});
    EXPECT_THAT([&] { game.LogIn(); },
                testing::ThrowsMessage<FatalError>(testing::ContainsRegex(places[i])));
    EXPECT_EQ(FindProfile(), nullptr);
  }
}

TEST(Boot, ASceneWithNothingToStartTheGameStopsItNamingTheScene) {
  EXPECT_THAT(
      [] {
        // The constructor itself is what throws, so it has to run inside the lambda for the
        // matcher to see it.
        Playtest game({.content = {{"Scenes/Main.scene.json", "{}"}}});
      },
      testing::ThrowsMessage<ContentError>(
          testing::HasSubstr("Scenes/Main.scene.json: holds no GameEntry")));
}

TEST(Boot, ABrokenActorConfigurationLeavesThatActorOutAndSaysWhy) {
  Playtest game({.content = {{"Config/ActorConfigs/Rival1.asset.json", "{\"type\": "}}});
  game.EnterLobby();
  EXPECT_FALSE(Config().actorConfigs.contains(kRival1));
  EXPECT_TRUE(Config().actorInfos.contains(ActorInfo::kPlayerConfigId));
  EXPECT_THAT(game.log.messages, Contains("Load Asset Error"));
  EXPECT_THAT(game.Errors(), ElementsAre(ContainsRegex("Rival1.asset.json: .*line 1")));
}

}  // namespace
}  // namespace tarsk
