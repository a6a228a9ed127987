/*
 * These tests change what a fighter is made of, such as role, weapons, bonuses and body, and check
 * that the battle still holds together. Most changes are requests: an entity with one component is
 * created, and the following Step lets the game act on it. The profile is changed separately, so a
 * test that chooses equipment has to keep the profile and the requests in agreement. Many tests
 * end by reading the error log, because set-up reports a fault there and carries on.
 */
#include "engine/assets/pool_manager.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "fight.h"
#include "game/core/events/event_util.h"
#include "game/core/loading/scene_configs.h"
#include "game/skills/binder.h"
#include "game/views/actor_view.h"
#include "game/views/fan_show_ctrl.h"
#include "game/views/hud_view.h"

namespace tarsk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Buys the item if need be and chooses it, as the shop does.
void Choose(Fight& fight, int id) {
  // The id must be in the shop's table, as the lookup is used without a check.
  const BuyCostConfig& item = *Config().BuyCostConfigMap.Find(id);
  // Enough of both currencies that the price never decides the outcome.
  Profile().SetResData(EmRes::Gold, 100'000);
  Profile().SetResData(EmRes::Diamond, 100'000);
  Profile().TryBuyItemInfo(item);
  // The request only waits here. It is acted on in the steps at the end, when the profile already
  // names the item as the one in use.
  GameEntity& request = World().game().CreateEntity();
  if (item.type == static_cast<int>(EquipType::Charactor)) {
    request.AddActorCharactorChange(fight.player().actorId().id, id);
  } else {
    request.AddActorEquipChange(fight.player().actorId().id, id, 0);
  }
  Profile().TryUseItemInfo(item);
  fight.Step(2);
}

// The player's bonuses are those of what the profile has chosen, and no others.
void ExpectBonusesOfTheChosen() {
  OrderedMap<AttributeEnum, float> expected;
  for (const int type : {1, 2, 3}) {
    const int id = Profile().GetUseItemId(type);
    // Bonuses depend on the level, so the level the profile holds now is the one that counts.
    for (const auto& row : *Profile().GetItemAttr(id, Profile().GetItemInfo(id, type)->level)) {
      expected[row.attribute] += row.value;
    }
  }
  // Goes through every attribute and not just the expected ones; one that no chosen item gives
  // must be 0, which exposes a bonus left over from an earlier item.
  for (const EnumMember& member : EnumMembers<AttributeEnum>()) {
    const auto attribute = static_cast<AttributeEnum>(member.value);
    EXPECT_NEAR(AttributeBonus(*FindPlayer(), attribute), expected.ValueOr(attribute), 1e-4f)
        << member.name;
  }
}

TEST(Equipment, EveryRoleFightsWithEveryChosenWeapon) {
  Fight fight;
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const std::string number = std::to_string(n);
    const Vec3 stood = PlaceOf(fight.player());
    // The weapon comes before the role and the hook after it, so the new body has to take over a
    // weapon already chosen and then accept a new hook. For n = 3 the ids are 203, 103 and 303.
    for (const int id : {200 + n, 100 + n, 300 + n}) Choose(fight, id);
    World().input().joyStick().joyStickRect->SetActive(true);

    // Looked up in each round, since a change of role gives the player another body.
    const ActorView& body = *FindActorView(fight.player());
    // One body for the player and one for each prey of the earlier rounds: 3 when n is 3. An old
    // body of the player left behind would make it one more.
    EXPECT_EQ(Service<Scene>().FindAll<ActorView>().size(), static_cast<size_t>(n));
    EXPECT_LT(glm::distance(body.object().position(), stood), 0.01f);
    EXPECT_EQ(body.object().name, "Role10" + number + ".prefab");
    ASSERT_EQ(body.actorMeleePlaceHolder->childCount(), 1);
    EXPECT_EQ(body.actorMeleePlaceHolder->child(0)->name, "Melee20" + number + ".prefab");
    ASSERT_EQ(body.actorHookPlaceHolder->childCount(), 2);
    EXPECT_EQ(body.actorHookPlaceHolder->child(1)->name, "Hook30" + number + ".prefab");
    ExpectBonusesOfTheChosen();

    GameEntity& prey = fight.SpawnDummy(Fight::kMinion, stood + Vec3(0, 0, 5));
    // With a single point of health the prey dies from the first hit that lands.
    prey.ReplaceHealth(1, 1);
    fight.Flick({0, 1});
    ASSERT_TRUE(fight.WaitUntil([&] { return prey.hasBeHooked(); }));
    EXPECT_EQ(prey.beHooked().hook->name, "Hook30" + number + ".prefab");
    ASSERT_TRUE(fight.WaitUntil([&] { return !IsAlive(prey); }));
  }
  EXPECT_THAT(fight.game.Errors(), IsEmpty());
  EXPECT_THAT(fight.game.log.warnings, IsEmpty());
}

TEST(Equipment, AWeaponUpgradedInTheHandComesOffAtTheLevelItWentOnAt) {
  Fight fight;
  Choose(fight, 204);
  Choose(fight, 302);
  const BuyCostConfig& spear = *Config().BuyCostConfigMap.Find(204);
  // Between matches the fighter would be built again at the new level.
  World().generic().ReplaceGameStatue(GameStatues::GameBegin);
  ASSERT_TRUE(Profile().TryUpdateItemInfo(spear));
  Profile().UpdateItemColdDown(spear);
  // A reserve, so that taking off too much does not end at the floor of 0.
  float& reach =
      fight.player().attributeEnhance().attributEnhanceMap[AttributeEnum::meleeCheckDistance];
  // Suppose a spear went on with 0.3 and came off with 0.5: from 0.3 the sum would stop at 0 and
  // look right, but from 1.3 it ends at 0.8 and the missing 0.2 shows.
  reach += 1;

  Choose(fight, 201);
  // Looked up again and not reached through `reach`, because Choose changes the map that the
  // reference points into.
  fight.player().attributeEnhance().attributEnhanceMap[AttributeEnum::meleeCheckDistance] -= 1;
  ExpectBonusesOfTheChosen();
}

TEST(Equipment, TakingOffWhatWasNeverOnAndUnknownItemsAddNothing) {
  Fight fight;
  // An unknown item, and below it a known one at a level it does not have.
  World().game().CreateEntity().AddEquipAttriAdding(999, 1, true, &fight.player());
  World().game().CreateEntity().AddEquipAttriAdding(202, 99, true, &fight.player());
  fight.Step();
  ExpectBonusesOfTheChosen();

  fight.player().attributeEnhance().attributEnhanceMap.clear();
  World().game().CreateEntity().AddEquipAttriAdding(205, 1, false, &fight.player());
  fight.Step();
  // Taking off must not even leave an entry of 0, so the map itself has to be empty.
  EXPECT_THAT(fight.player().attributeEnhance().attributEnhanceMap, IsEmpty());
}

TEST(SetUp, AFaultIsLoggedWithItsRecordAndTheRestGoesOn) {
  // Without a body the rival is dropped, which leaves the player and the minion; with an unknown
  // weapon it still joins, which makes three.
  const struct {
    std::function<void(ActorConfig&)> spoil;
    const char* error;
    int actors;
  } cases[] = {
      {[](ActorConfig& rival) { rival.actorAddress = "Nobody.prefab"; }, "2: no body", 2},
      {[](ActorConfig& rival) { rival.meleeEquipId = "axe"; }, "2: the weapon \"axe\"", 3},
  };
  for (const auto& [spoil, error, actors] : cases) {
    Fight fight;
    const auto rival = Config().actorConfigs.ValueOr(Fight::kRival);
    // This writes into the loaded record itself. Each case needs its own Fight, or the missing
    // body of the first would also spoil the second.
    spoil(*rival);
    World().game().CreateEntity().AddActorInit(Config().actorInfos.ValueOr(Fight::kRival), rival,
                                               {5, 0, 0}, true);
    // Spawned after the faulty rival, to show that a later set-up still gets as far as its
    // display.
    EXPECT_NE(FindHudView(fight.SpawnDummy(Fight::kMinion, {-5, 0, 0})), nullptr);
    EXPECT_EQ(World().game().GetGroup(GameMatcher::Actor()).count(), actors);
    EXPECT_THAT(fight.game.Errors(), ElementsAre(HasSubstr(error)));
  }
}

TEST(SetUp, AnUnownedRoleOrAMissingFanStillGivesAFighter) {
  Fight fight;
  // The pooled fan goes first, and then the originals are renamed so that none can be found to
  // replace it. The loop ends when child() gives null past the last one.
  Service<PoolManager>().Find("Assets/CustomResources/Prefab/Fan.prefab")->Destroy();
  for (int i = 0; SceneObject* original = Service<Scene>().Find("InBattleAssets")->child(i); ++i) {
    if (original->name == "Fan.prefab") original->name = "Lost";
  }
  // Asks for the role directly and not through Choose, which would buy it first.
  World().game().CreateEntity().AddActorCharactorChange(fight.player().actorId().id, 105);
  fight.Step(2);
  EXPECT_NE(FindHudView(fight.player()), nullptr);
  EXPECT_THAT(fight.game.Errors(),
              ElementsAre(HasSubstr("1: the role 105 is not owned"), HasSubstr("1: no fan")));
}

TEST(SetUp, BodiesRecycledInTheThickOfAFightComeBackFresh) {
  Fight fight;
  const GameEntity& corpse = fight.SpawnDummy(Fight::kRival, {-5, 0, 0});
  // Copied now, because recycling takes the entity away and the id is compared with that of its
  // successor.
  const int corpseId = corpse.actorId().id;
  fight.Hurt(corpse, Fight::kHealth);
  const GameEntity& prey = fight.SpawnDummy(Fight::kMinion, {0, 0, 5});
  fight.Flick({0, 1});
  // The recycling has to strike while a hook holds its prey, when bodies, hook and line are all
  // tied to each other.
  ASSERT_TRUE(fight.WaitUntil([&] { return prey.hasBeHooked(); }));

  World().assets().CreateEntity().isObjectsRecycleCMD(true);
  fight.Step(2);
  EXPECT_EQ(World().game().GetGroup(GameMatcher::EntityLinkView()).count(), 0);
  EXPECT_EQ(World().uI().GetGroup(UIMatcher::ActorIndicator()).count(), 0);
  EXPECT_THAT(Service<Scene>().FindAll<CutSceneCustomBinder>(), IsEmpty());

  for (auto* binder : Service<Scene>().FindAll<ActorConfigBinder>()) binder->initialized = false;
  // Two requests in the same step must still give a single player.
  for (int twice = 0; twice < 2; ++twice) World().game().CreateEntity().AddActorCreate(1);
  fight.Step(2);
  EXPECT_EQ(Service<Scene>().FindAll<ActorView>().size(), 1u);
  // The line drawn for the earlier throw must not come back with the recycled body.
  EXPECT_EQ(fight.player().actor().LineRenderer->pointCount(), 0);
  EXPECT_EQ(FindActorView(fight.player())->actorMeleePlaceHolder->childCount(), 1);

  const GameEntity& reborn = fight.Spawn(Fight::kRival, PlaceOf(fight.player()) + Vec3(0, 0, 1));
  EXPECT_EQ(reborn.actorId().id, corpseId);
  const float health = HealthOf(fight.player());
  // The reborn rival has to be able to fight, not merely exist, so it must wound the player.
  EXPECT_TRUE(fight.WaitUntil([&] { return HealthOf(fight.player()) < health; }));
  EXPECT_THAT(fight.game.Errors(), IsEmpty());
}

TEST(SetUp, QuittingUnderATutorialCardAtAnyMomentOfAFightLogsNoError) {
  // Starts at 0.1 and moves on by 0.3, so that the quit falls into different phases of the throw
  // and the kill.
  for (float seconds = 0.1f; seconds < 2.5f; seconds += 0.3f) {
    Fight fight;
    fight.SpawnDummy(Fight::kMinion, {0, 0, 5}).ReplaceHealth(2, 2);
    fight.Flick({0, 1});
    fight.Wait(seconds);
    World().game().CreateEntity().AddPlayerGuide(GuideType::killEnemy);
    fight.Step(2);
    // Quits before the log is read, so that errors logged on the way out count too.
    fight.game.Quit();
    EXPECT_THAT(fight.game.Errors(), IsEmpty()) << seconds;
  }
}

TEST(SetUp, ANewNameShowsOnThePlayersDisplay) {
  Fight fight;
  EventUtil::DispatchEvent(EmEvent::SETNAME, std::string("Mo"));
  // An event without a name must leave the last one standing.
  EventUtil::DispatchEvent(EmEvent::SETNAME);
  EXPECT_EQ(FindActorHud(fight.player().actorId().id)->actorHud().nameTxt->text(), "Mo");
}

}  // namespace
}  // namespace tarsk
