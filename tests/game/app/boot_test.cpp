#include <gmock/gmock.h>

#include "engine/ecs/entity_collector.h"
#include "game/core/events/event_util.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "support/game/playtest.h"

namespace tarsk {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRival1 = 2;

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
