/*
 * Tests loading, pooling, start-up, recycling, timers and logging together, by running the core
 * systems in a small test engine. A Driver in the scene runs one pass of the systems in each
 * frame, so test.Step counts passes. The tests put requests into the world, step or wait, and then
 * look at the entities, the scene and the log. Several expectations depend on the exact pass in
 * which something happens, so the order of the systems matters.
 */
#include <gmock/gmock.h>

#include "engine/assets/pool_manager.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "game/core/core_types.h"
#include "game/core/debug_helper.h"
#include "game/core/debug_log_system.h"
#include "game/core/loading/assets_load_flow.h"
#include "game/core/loading/assets_loader.h"
#include "game/core/loading/assets_unload.h"
#include "game/core/loading/assets_util.h"
#include "game/core/loading/game_config_init_system.h"
#include "game/core/lookups.h"
#include "game/core/pools/object_pool_util.h"
#include "game/core/pools/pool_systems.h"
#include "game/core/pools/pooled_object.h"
#include "game/core/timer_systems.h"
#include "game/world/config/game_config_statics.h"
#include "game/world/generated/features.h"
#include "game/world/world_types.h"
#include "support/engine/test_engine.h"

namespace tarsk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kBody = "Bodies/Body.prefab";

struct Pooled : Behaviour, IPooledTimeline {
  void StopForRecycling() override { stopped = true; }
  bool stopped = false;
};

// Linked by default; a test clears the flag to have a view that recycling must leave alone.
struct View : Behaviour, IPooledView {
  bool IsLinked() const override { return linked; }
  bool linked = true;
};

// The core's systems in their order, with a place for the test's own code at the end of a pass.
class CoreSystems : public testing::Test {
 protected:
  struct Driver : Behaviour {
    void OnFrame() override { pass(); }
    std::function<void()> pass;
  };

  CoreSystems() {
    RegisterWorldTypes(test.types);
    RegisterCoreTypes(test.types);
    test.WriteContent("Bodies/Body.prefab.json", "{}");

    Contexts& world = World();
    // The order of these calls is the order within a pass, and the two cleanup systems close the
    // list.
    systems.Add<DebugLogSystem>(world).Add<TimerSys>(world).Add<TimerReactSys>(world);
    systems.Add<AssetsLoader>(world).Add<AssetsLoadFlow>(world).Add<ObjectPoolSystem>(world);
    systems.Add<ObjectsRecycle>(world).Add<AssetsUnload>(world).Add<GameConfigInitSystem>(world);
    systems.Add<AssetsCleanupSystems>(world).Add<LogCleanupSystems>(world).Initialize();
    test.scene.Create("Entry").Add<Driver>().pass = [this] {
      systems.Execute();
      // Taken out before it is called, so it runs in one pass only. It comes after the systems
      // have executed, which makes it the latest moment for a request before the cleanup.
      if (lateInPass) std::exchange(lateInPass, nullptr)();
      // Read before Cleanup, so that a mark that lasts for a single pass is not missed.
      for (AssetsEntity& e : World().assets().GetEntities(AssetsMatcher::AssetsLoadGroupDone())) {
        settled.push_back(e.assetsLoadGroupDone().assetsGroup);
      }
      systems.Cleanup();
    };
  }

  void LoadBody() {
    // The last two arguments ask for a pool and for two copies in it.
    AssetsUtil::LoadAsset(kBody, AssetType::Prefab, AssetsGroup::InBattleAssets, true, 2);
  }
  int Replies() { return World().assets().GetGroup(AssetsMatcher::AssetLoadDone()).count(); }

  // A scene of binders for one kind of actor, whose configuration is reached through the list.
  void StartUp(const std::string& binders) {
    // The list names Actor.asset, which names the body, so preloading the list alone has to bring
    // in all three.
    test.WriteContent("Actor.asset.json",
                      R"({"type": "ActorConfig", "id": 4, "actorAddress": "Bodies/Body.prefab"})");
    test.WriteContent(std::string(GameConfigStatics::GAME_ALL_ACTOR_CONFIG) + ".json",
                      R"({"type": "AllActorConfigs", "actorConfigs": ["Actor.asset"]})");
    WriteActorFile("good", ToCbor(ParseJson(R"({"actorConfigId": 4, "components": {}})", "")));
    test.Load(R"({"children": [)" + binders + "]}");
    // Requested after the scene is loaded, so the binders are there when the configuration
    // arrives.
    AssetsUtil::AddPreLoad(std::array{GameConfigStatics::GAME_ALL_ACTOR_CONFIG});
  }
  void WriteActorFile(const std::string& name, std::string_view bytes) {
    WriteFile(Service<Application>().writableFolder + "/" + name, bytes);
  }
  static std::string Binder(const std::string& file, bool isActive = true) {
    // The binder's own place is (9, 0, 9), which tells it apart from a spawn point in the
    // expectations.
    return R"({"position": [9, 0, 9], "ActorConfigBinder": {"id": 4, "actorInfo": ")" + file +
           R"(", "isActive": )" + (isActive ? "true}}" : "false}}");
  }
  std::vector<Vec3> RequestedActors() {
    std::vector<Vec3> positions;
    for (GameEntity& request : World().game().GetEntities(GameMatcher::ActorInit())) {
      positions.push_back(request.actorInit().position);
    }
    return positions;
  }

  // Declared first, so that the engine outlives the systems and the tests' routines.
  TestEngine test;
  Feature systems;
  std::function<void()> lateInPass;
  std::vector<AssetsGroup> settled;
};

TEST_F(CoreSystems, RequestsForOneAddressShareOneLoadAndOnePool) {
  // Asking twice before there is a pool gives null both times but a single warning.
  EXPECT_EQ(ObjectPoolUtil::GetPooledObject(kBody), nullptr);
  EXPECT_EQ(ObjectPoolUtil::GetPooledObject(kBody), nullptr);
  LoadBody();
  LoadBody();
  // The replies are not there after one pass but after three, which is why other tests step three
  // times after LoadBody.
  test.Step();
  EXPECT_EQ(Replies(), 0);
  EXPECT_THAT(test.log.warnings, ElementsAre("No pool named :Bodies/Body.prefab"));

  test.Step(2);
  EXPECT_EQ(Replies(), 2);
  // Two requests, yet one loaded instance and one pool with its two copies.
  EXPECT_EQ(test.scene.Find("InBattleAssets")->childCount(), 1);
  EXPECT_EQ(test.scene.Find("GamePool")->child(0)->childCount(), 2);
  EXPECT_TRUE(ObjectPoolUtil::GetPooledObject(kBody)->activeInHierarchy());

  // What is already loaded is answered in the very next pass.
  LoadBody();
  test.Step();
  EXPECT_EQ(Replies(), 3);
}

TEST_F(CoreSystems, AGroupSettlesAFullIntervalAfterItsLastLoad) {
  test.WriteContent("Late.prefab.json", "{}");
  LoadBody();
  test.Wait(0.4f);
  AssetsUtil::LoadAsset("Late.prefab", AssetType::Prefab, AssetsGroup::InBattleAssets);
  // The second load goes out at 0.4 seconds and this wait ends at 0.9. That is half a second after
  // the last load, and the group must still be open.
  test.Wait(0.5f);
  EXPECT_THAT(settled, IsEmpty());
  test.Wait(2);
  EXPECT_THAT(settled, ElementsAre(AssetsGroup::InBattleAssets));
}

TEST_F(CoreSystems, AGroupWhoseLastLoadFailsStillSettles) {
  LoadBody();
  test.Step();
  // Sent after the good one, so that the failure is the last thing the group waits for. A failure
  // that did not count would keep the group open for good.
  AssetsUtil::LoadAsset("Missing.prefab", AssetType::Prefab, AssetsGroup::InBattleAssets);
  test.Wait(2);
  EXPECT_THAT(settled, ElementsAre(AssetsGroup::InBattleAssets));
  // Errors are taken out of the log as they are checked, unlike messages and warnings.
  EXPECT_THAT(std::exchange(test.log.errors, {}), ElementsAre(HasSubstr("Missing.prefab")));
}

TEST_F(CoreSystems, AFailedLoadIsReportedOnceByNameAndNeverAnswered) {
  const auto request = [] {
    AssetsUtil::LoadAsset("Missing.asset", AssetType::Asset, AssetsGroup::OutOfBattleAssets);
  };
  request();
  request();
  test.Step();
  // The third request comes after the failure is known and must not report it again.
  request();
  test.Wait(1);
  EXPECT_EQ(Replies(), 0);
  EXPECT_THAT(test.log.messages, ElementsAre("Load Asset Error"));
  EXPECT_THAT(std::exchange(test.log.errors, {}), ElementsAre(HasSubstr("Missing.asset")));
}

TEST_F(CoreSystems, UnloadingReleasesTheInstanceAndSaysWhenAGroupIsEmpty) {
  // The same result is expected from unloading by address and by group.
  const std::function<void(AssetsEntity&)> requests[] = {
      [](AssetsEntity& e) { e.AddAssetUnload(std::string(kBody)); },
      [](AssetsEntity& e) { e.AddAssetGroupUnload(AssetsGroup::InBattleAssets); }};
  int emptied = 0;
  for (const auto& request : requests) {
    LoadBody();
    test.Step(3);
    ASSERT_EQ(test.scene.Find("InBattleAssets")->childCount(), 1);
    request(World().assets().CreateEntity());
    test.Step();
    EXPECT_EQ(test.scene.Find("InBattleAssets")->childCount(), 0);
    // The entities that say so stay in the world, so the count goes from one to two over the
    // rounds.
    EXPECT_EQ(World().assets().GetGroup(AssetsMatcher::GroupUnloadDone()).count(), ++emptied);
  }
}

class StartUpAtFrameLength : public CoreSystems, public testing::WithParamInterface<float> {};

TEST_P(StartUpAtFrameLength, EachGroupSettlesOnceAndActiveBindersTakeTheSpawnPoints) {
  // One spawn point for each side, at a height of 0.8 that the expected position does not keep.
  World().game().SetActorRebornPosCollector({{1, 0.8f, 2}}, {{1, 0.8f, 2}});
  StartUp(Binder("good", false) + "," + Binder("good") + "," + Binder("good"));
  // Even the shortest frame gives 1.6 seconds in all, 400 times 0.004.
  test.Step(400, GetParam());
  EXPECT_THAT(settled, ElementsAre(AssetsGroup::OutOfBattleAssets, AssetsGroup::InBattleAssets));
  // The inactive binder comes first and must not use up the spawn point. The first active one gets
  // it, and the second, with none left, stays at its own place.
  EXPECT_THAT(RequestedActors(), ElementsAre(Vec3(1, 0, 2), Vec3(9, 0, 9)));
}

INSTANTIATE_TEST_SUITE_P(Loading, StartUpAtFrameLength, testing::Values(0.004f, 1.0f / 60, 0.1f));

TEST_F(CoreSystems, BrokenActorFilesAreReportedByName) {
  WriteActorFile("empty", "");
  WriteActorFile("noise", "\xff\xff");
  // This one can be parsed, but names a component that does not exist.
  WriteActorFile("odd",
                 ToCbor(ParseJson(R"({"actorConfigId": 4, "components": {"Tail": {}}})", "")));
  StartUp(Binder("absent") + "," + Binder("empty") + "," + Binder("noise") + "," + Binder("odd"));
  test.Wait(1);
  EXPECT_THAT(RequestedActors(), IsEmpty());
  // In the order of the binders: the first three give two errors each, one about the file and one
  // about the missing result, and the last gives one that names the component.
  EXPECT_THAT(std::exchange(test.log.errors, {}),
              ElementsAre(HasSubstr("/absent does not exist"), "LoadAssetFromActorInfo: no bytes",
                          HasSubstr("/empty"), "LoadAssetFromActorInfo: Actor info is null",
                          HasSubstr("/noise"), HasSubstr("is null"), HasSubstr("Tail")));
}

TEST_F(CoreSystems, ATableKeepsTheLaterRecordAndOneOfTheWrongKindIsReported) {
  using Paths = GameConfigStatics;
  // The number 2 comes twice, with 1 star and then with 4.
  const std::string ranks = R"({"type": "AllRankRewardCfg", "allRankRewardCfg": [
      {"ID": 2, "Star": 1}, {"ID": 1}, {"ID": 2, "Star": 4}]})";
  for (std::string_view address : {Paths::GAME_RANK_PATH, Paths::GAME_BUY_PATH}) {
    // The same ranks are also written where the shop table belongs, which makes that one a table
    // of the wrong kind.
    test.WriteContent(std::string(address) + ".json", ranks);
  }
  AssetsUtil::AddPreLoad(std::array{Paths::GAME_RANK_PATH, Paths::GAME_BUY_PATH});
  test.Step(3);
  ASSERT_EQ(Config().RankRewardCfgMap.size(), 2);
  // The later record replaces the earlier but keeps its place, so 2 is still in front of 1.
  EXPECT_EQ(Config().RankRewardCfgMap.begin()->second.Star, 4);
  EXPECT_THAT(std::exchange(test.log.errors, {}), ElementsAre(HasSubstr("AllBuyCostCfg.asset")));
}

TEST_F(CoreSystems, RecyclingAskedForLateInAPassPutsBackTimelinesAndLinkedViews) {
  LoadBody();
  test.Step(3);
  SceneObject& holder = test.scene.Create("Holder");
  // The type is passed as a tag argument, since a lambda's template parameter cannot be given in
  // plain call syntax.
  const auto spawn = [&]<class T>(std::type_identity<T>) -> T& {
    // Three objects are taken from a pool that was made with two, so it has to provide another.
    SceneObject& object = *ObjectPoolUtil::GetPooledObject(kBody);
    object.SetParent(&holder);
    T& pooled = object.Add<T>();
    pooled.SetPoolAddress(kBody);
    // Only the first address counts. The parent's name below shows that the object went back to
    // the right pool.
    pooled.SetPoolAddress("ignored");
    return pooled;
  };
  Pooled& timeline = spawn(std::type_identity<Pooled>());
  View& linked = spawn(std::type_identity<View>());
  View& unlinked = spawn(std::type_identity<View>());
  unlinked.linked = false;

  // Created after the systems have run in this pass, so the command has to outlive the cleanup to
  // be carried out in the next one. That is why two steps follow.
  lateInPass = [] { World().assets().CreateEntity().isObjectsRecycleCMD(true); };
  test.Step(2);
  EXPECT_TRUE(timeline.stopped);
  EXPECT_FALSE(timeline.running());
  // The timeline is switched off where it is, whereas the linked view moves under its pool.
  EXPECT_EQ(timeline.object().parent(), &holder);
  EXPECT_FALSE(linked.running());
  EXPECT_EQ(linked.object().parent()->name, kBody);
  EXPECT_TRUE(unlinked.running());
}

TEST_F(CoreSystems, ATimerFiresOnceInThePassAfterItsScaledTimeHasRun) {
  std::vector<unsigned> fired;
  const auto start = [&](float interval) {
    const unsigned id = TimerSys::GetTimerId();
    World().generic().CreateEntity().AddTimer(id, interval, 0,
                                              [&](unsigned i) { fired.push_back(i); });
    return id;
  };
  const unsigned instant = start(0);
  const unsigned slow = start(0.15f);
  // Stopped before the first pass, so it must not fire although its time runs out.
  World().generic().CreateEntity().AddTimerStop(start(0.05f));

  Service<Clock>().SetTimeScale(0);
  // Half a second of real time, but none of it is scaled time, so the slow timer gets no further.
  test.Step(5, 0.1f);
  Service<Clock>().SetTimeScale(1);
  // The slow timer has now had 0.2 of its 0.15 seconds and is still silent: it fires in the pass
  // after its time is up.
  test.Step(2, 0.1f);
  EXPECT_THAT(fired, ElementsAre(instant));
  test.Step(1, 0.1f);
  EXPECT_THAT(fired, ElementsAre(instant, slow));
  // Timers that fired or were stopped are gone from the world.
  EXPECT_EQ(World().generic().GetGroup(GenericMatcher::Timer()).count(), 0);
}

TEST_F(CoreSystems, WarningsAndErrorsArePrintedOnceWheneverTheyWereLogged) {
  const auto logEach = [](const std::string& text) {
    DebugHelper::Log(text);
    DebugHelper::LogWarn(text);
    // An error with a cause is printed as two entries, first the text and then the cause.
    DebugHelper::LogError(text, std::make_exception_ptr(Error("cause")));
  };
  // Logged before any pass, whereas the second set comes late in one, after the systems have
  // executed.
  logEach("between");
  lateInPass = [&] { logEach("during"); };
  test.Step(3);
  // A plain message logged that late is not printed, while the warning and the error still are.
  EXPECT_THAT(test.log.messages, ElementsAre("between"));
  EXPECT_THAT(test.log.warnings, ElementsAre("between", "during"));
  EXPECT_THAT(std::exchange(test.log.errors, {}),
              ElementsAre("between", "cause", "during", "cause"));
  // Nothing is left behind that a later pass could print again.
  EXPECT_EQ(World().log().count(), 0);
}

}  // namespace
}  // namespace tarsk
