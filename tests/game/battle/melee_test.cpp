/*
 * Short staged battles check melee, damage and death by what they leave behind: health, animator
 * states, places, the text and bar over a fighter, and the texts that float up. The tests written
 * with TEST_P share the `fight` of their fixture and run at several frame rates, while those
 * written with TEST build their own Fight. A typical test spawns opponents at chosen places, gives
 * input or queues damage, lets time pass with Step, Wait or WaitUntil, and then reads the result.
 * Time moves only through such calls, so the order of waits and checks is part of what is tested.
 */
#include "engine/animation/animator.h"
#include "engine/base/application.h"
#include "engine/canvas/image.h"
#include "engine/ecs/entity_collector.h"
#include "fight.h"
#include "game/core/events/event_util.h"
#include "game/skills/check_util.h"
#include "game/views/actor_view.h"
#include "game/views/hud_view.h"

namespace tarsk {
namespace {

using testing::ElementsAre;

// The actor must have a display over it, since the result of FindHudView is used without a check;
// the dead have none.
float BarOf(const GameEntity& actor) {
  return FindHudView(actor)->object().Find("hp/hp")->Require<Image>().fillAmount;
}

using Melee = AtAnyFrameRate;
// Without this line the TEST_P bodies would have no parameter to run with. Each of them runs once
// for every value that FrameRates() gives.
INSTANTIATE_TEST_SUITE_P(At, Melee, FrameRates());

TEST_P(Melee, TheTouchSchemeStrikesByItselfAndTheBlowLandsWithTheBlade) {
  GameEntity& rival = fight.SpawnDummy(Fight::kRival, {0.8f, 0, -1.2f});
  // Taken before the blow, because the push moves the rival and both the facing and the expected
  // end are measured from here.
  const Vec3 stood = PlaceOf(rival);
  ASSERT_TRUE(fight.WaitUntil([&] { return HealthOf(rival) < Fight::kHealth; }, 1));

  const Animator& animator = *fight.player().actor().animator;
  EXPECT_EQ(animator.stateName(), "Strike1");
  // The product has to lie between 0.13 and 0.27, so the blow lands when the state is between
  // about 29% and 60% through.
  EXPECT_NEAR(animator.normalizedTime() * 0.45f, 0.2f, 0.07f);
  EXPECT_LT(AngleBetween(fight.player().actor().gameObject->forward(), stood), 1);
  // A full health of 5 loses one point: the text shows 4, and the bar is filled to 4 / 5 = 0.8.
  EXPECT_EQ(FindHudView(rival)->bloodText->text(), "4");
  EXPECT_FLOAT_EQ(BarOf(rival), 0.8f);

  fight.Wait(0.3f);
  const ActorAttribute& blow = AttributesOf(fight.player());
  // The push runs from the origin, where the player stands, through the rival's old place: (0.8,
  // 0, -1.2) normalizes to about (0.55, 0, -0.83). Its length comes from the attributes of the
  // striker, not of the one struck.
  const Vec3 pushed = stood + Normalized(stood) * blow.meleeBackAttri * blow.meleeBackTimeCount;
  EXPECT_LT(glm::distance(PlaceOf(rival), pushed), 0.15f);
  EXPECT_THAT(FloatingTexts(), ElementsAre("-1"));
}

TEST_P(Melee, APlayerRunningPastStrikesWithoutTwitching) {
  const GameEntity& dummy = fight.SpawnDummy(Fight::kMinion, {1.1f, 0, 4});
  fight.Steer({0, 1});
  fight.Step();
  const SceneObject& body = *fight.player().actor().gameObject;
  // A forward.z of 0.99 is a turn of about 8 degrees away from the running direction. The wait is
  // meant to run out, which shows that no frame turned the body further than that.
  EXPECT_FALSE(fight.WaitUntil([&] { return body.forward().z < 0.99f; }, 1.5f));
  // Shows that a strike did land during the run; without it the check above would also pass for a
  // player who never struck.
  EXPECT_LT(HealthOf(dummy), Fight::kHealth);
}

TEST_P(Melee, TheButtonSchemeWaitsForTapsAndChainsThreeStrikes) {
  fight.UseButtonScheme();
  // Without a push the dummy stays within reach for all four blows.
  AttributesOf(fight.player()).meleeBackAttri = 0;
  const GameEntity& dummy = fight.SpawnDummy(Fight::kMinion, {0, 0, -1.3f});
  fight.Wait(1);
  EXPECT_EQ(HealthOf(dummy), Fight::kHealth);

  fight.TapButton("Attack");
  // Long enough for the lone strike to end, so that the chain below starts again from Strike1.
  fight.Wait(1);
  EXPECT_EQ(HealthOf(dummy), Fight::kHealth - 1);

  const Animator& animator = *fight.player().actor().animator;
  for (const char* strike : {"Strike1", "Strike2", "Strike3"}) {
    fight.TapButton("Attack");
    // Waits only until the state is entered, so the next tap comes while this strike is still
    // going on. That is what makes it a chain and not three separate strikes.
    ASSERT_TRUE(fight.WaitUntil([&] { return animator.stateName() == strike; }, 0.5f)) << strike;
  }
  fight.Wait(1);
  // One tap before the chain and three within it, at one point each.
  EXPECT_EQ(HealthOf(dummy), Fight::kHealth - 4);
  EXPECT_FALSE(fight.player().hasMeleeAttackStatus());
  EXPECT_EQ(animator.stateName(), "Idle_Battle");
}

TEST_P(Melee, AnOpponentStrikesAgainAndAgainWithARestBetween) {
  // In the touch scheme the player would strike back by itself and disturb the minion's rhythm.
  fight.UseButtonScheme();
  GameEntity& minion = fight.Spawn(Fight::kMinion, {0, 0, 1});
  AttributesOf(minion).meleeBackAttri = 0;
  AttributesOf(minion).meleeDamage = 1;
  AttributesOf(minion).meleeCoolDown = 0.5f;
  // Keeps the health seen at the last call and is true only when it has changed since, so each hit
  // is reported once.
  const auto isHit = [&, health = Fight::kHealth]() mutable {
    return std::exchange(health, HealthOf(fight.player())) != HealthOf(fight.player());
  };
  // A mutable lambda cannot be called through a const object, but a const std::function can call
  // the copy it holds, and that copy keeps its remembered health between calls.
  const std::function<bool()> hit = isHit;
  ASSERT_TRUE(fight.WaitUntil(hit));
  // Counted from the first hit, the second must come no sooner than 1.8 and no later than 1.8 +
  // 0.6 = 2.4 seconds after it.
  EXPECT_FALSE(fight.WaitUntil(hit, 1.8f));
  EXPECT_TRUE(fight.WaitUntil(hit, 0.6f));
}

TEST(Melee, ThePlayersSlashIsThatOfItsRoleAndTheFirstForAnyOtherRole) {
  const std::pair<int, const char*> cases[] = {{101, "Slash61"}, {105, "Slash65"}, {99, "Slash61"}};
  for (const auto& [role, slash] : cases) {
    SCOPED_TRACE(role);
    Fight fight;
    fight.UseButtonScheme();
    Profile().SetResData(EmRes::chractorType, role);
    const SceneObject& hanger = *FindActorView(fight.player())->effectPosition;
    // A new effect is appended to the children already there, so the old count is also its index.
    const int before = hanger.childCount();
    fight.TapButton("Attack");
    ASSERT_TRUE(fight.WaitUntil([&] { return hanger.childCount() > before; }, 0.5f));
    EXPECT_THAT(hanger.child(before)->name, testing::StartsWith(slash));
    EXPECT_TRUE(fight.WaitUntil([&] { return hanger.childCount() == before; }, 1));
  }
}

TEST(CheckUtil, ATeleportAimsAtTheNearestOtherMarkedActorAndFacesIn3D) {
  Fight fight;
  GameEntity& player = fight.player();
  const Vec3 at = PlaceOf(player);
  GameEntity& far = fight.SpawnDummy(Fight::kMinion, at + Vec3(6, 0, 0));
  GameEntity& near = fight.SpawnDummy(Fight::kMinion, at + Vec3(0, 0, -2));
  EXPECT_EQ(CheckUtil::CheckNerestLockActor(player), nullptr);

  // The player carries a mark too, and must not be chosen as its own target. The far actor wins
  // although the near one is closer, because only the far one is marked.
  player.AddDamageLock(0, 0, false, DamageLockType::melee);
  far.AddDamageLock(0, 0, false, DamageLockType::melee);
  EXPECT_EQ(CheckUtil::CheckNerestLockActor(player), &far);
  near.AddDamageLock(0, 10, true, DamageLockType::shoot);
  EXPECT_EQ(CheckUtil::CheckNerestLockActor(player), &near);
  // Seen from the near actor, the player is 2 away and the far one about 6.3.
  EXPECT_EQ(CheckUtil::CheckNerestLockActor(near), &player);

  const Vec3 ahead = player.actor().gameObject->forward();
  // The limit is compared with the full angle in space and must be greater than it. One step ahead
  // and two up is about 63 degrees off, so 45 fails and 90 passes. A target on the very same spot
  // counts as 90 degrees off, so 91 passes and 90 does not.
  const struct {
    Vec3 offset;
    float angle;
    bool faced;
  } cases[] = {
      {ahead * 2.0f, 0.1f, true},     {-ahead * 2.0f, 180, false}, {ahead + kUp * 2.0f, 45, false},
      {ahead + kUp * 2.0f, 90, true}, {Vec3(0), 91, true},         {Vec3(0), 90, false}};
  for (const auto& [offset, angle, faced] : cases) {
    GameEntity& target = World().game().CreateEntity();
    target.AddPosition(player.position().value + offset);
    EXPECT_EQ(CheckUtil::CheckActorFaceto(player, target, angle), faced)
        << offset.x << ' ' << offset.y << ' ' << offset.z << " within " << angle;
    target.Destroy();
  }
}

TEST(Damage, TakesAndHealsNoMoreThanThereIsAndShowsWhatConcernsThePlayer) {
  // The rows build on each other, as health carries over. The player goes from 5 to 3, then a heal
  // of 9 gives back only the missing 2 and shows "+2", and a heal at full health shows nothing.
  // The minion ends at 0, and a heal does not bring it back.
  const struct {
    bool onPlayer;
    float value;
    float health;
    std::vector<std::string> texts;
  } cases[] = {{true, 2, 3, {"-2"}}, {true, -9, 5, {"+2"}}, {true, -1, 5, {}},
               {false, 2, 3, {}},    {false, 9, 0, {}},     {false, -1, 0, {}}};
  Fight fight;
  const GameEntity& minion = fight.SpawnDummy(Fight::kMinion, {5, 0, 0});
  for (const auto& [onPlayer, value, health, texts] : cases) {
    const GameEntity& target = onPlayer ? fight.player() : minion;
    fight.Hurt(target, value);
    fight.Wait(0.3f);
    EXPECT_EQ(HealthOf(target), health) << value;
    EXPECT_EQ(FloatingTexts(), texts) << value;
    // Lets the floating text vanish, so that the next row sees only its own.
    fight.Wait(1);
  }
}

TEST(Damage, AKillFeedsABossOnceAndAMinionNotAtAll) {
  Fight fight;
  const GameEntity& player = fight.player();
  const GameEntity& minion = fight.SpawnDummy(Fight::kMinion, {5, 0, 0});
  const GameEntity& rival = fight.SpawnDummy(Fight::kRival, {-5, 0, 0});
  // A minion makes this kill, and its maximum must stay as it was.
  fight.Hurt(rival, 9, &minion);
  EXPECT_EQ(minion.health().max, Fight::kHealth);

  fight.Hurt(player, 3);
  fight.Hurt(minion, 1);
  // No step comes between this record and the next Hurt, so two deadly blows await the minion at
  // once. Only one of them may count as the kill.
  World().game().CreateEntity().AddDamage(player.actorId().id, minion.actorId().id, 9, 0, 0);
  fight.Hurt(minion, 9, &player);
  // The player had 5 - 3 = 2 left and gains 5 from the kill, in health and in maximum alike: 7 of
  // 10 fills 0.7 of the bar. A kill counted twice would give 12 of 15.
  EXPECT_EQ(HealthOf(player), 7);
  EXPECT_FLOAT_EQ(BarOf(player), 0.7f);
  const auto& records = World().game().gameRoundRecord().gameRoundRecordList;
  EXPECT_EQ(records.Find(player.actorId().id)->actorKill, 1);
  EXPECT_EQ(FindHudView(minion), nullptr);
}

TEST(Damage, ThePhoneVibratesOnlyWithTheShakeSettingOn) {
  Fight fight;
  int vibrations = 0;
  Service<Application>().vibrate = [&] { ++vibrations; };
  for (const int shake : {0, 1}) {
    Profile().SetSetData(EmSet::Shake, static_cast<float>(shake));
    fight.Hurt(fight.player(), 1);
    // The count runs on through both rounds: 0 after the first, 1 after the second, which equals
    // the setting each time.
    EXPECT_EQ(vibrations, shake);
  }
}

TEST(Death, InTheFrameAStrikeBeginsLeavesNoMeleeBehind) {
  Fight fight;
  GameEntity& minion = fight.SpawnDummy(Fight::kMinion, {5, 0, 0});
  // Set by hand just before the deadly damage, so that the strike and the death meet in the same
  // frame.
  minion.AddMeleeAttackStatus(MeleeAttackStage::MeleeAttackStage1);
  fight.Hurt(minion, Fight::kHealth);
  EXPECT_FALSE(minion.hasMeleeAttackStatus());
}

TEST(Death, OfThePlayerEndsTheMatchAfterTwoSecondsAndOnlyOnce) {
  struct Results : Tracked {
    // The comparison adds 1 for the result view and 0 for any other view.
    void OnOpen(const EventArgs& args) { opened += args.Get<UItypeEn>(0) == UItypeEn::ResultView; }
    int opened = 0;
  };
  for (const bool endsMeanwhile : {false, true}) {
    Fight fight;
    Results results;
    EventUtil::AddListener(EmEvent::OPENUIVIWBYENUM, &results, &Results::OnOpen);
    GenericContext& generic = World().generic();
    EntityCollector ends(generic);
    ends.Watch(GenericMatcher::GameEnd().Added());
    // The player dies with a hook thrown, and the hook has to go as well.
    fight.Flick({0, 1});
    fight.Wait(0.2f);
    fight.Hurt(fight.player(), Fight::kHealth);
    EXPECT_EQ(CountHooks(), 0);

    fight.Wait(1.9f);
    EXPECT_EQ(ends.entities().size(), 0u);
    // Another end arrives before the two seconds are over. The player's death must then add no
    // second end and open no result view.
    if (endsMeanwhile) generic.CreateEntity().AddGameEnd(1);
    fight.Wait(0.5f);
    EXPECT_EQ(ends.entities().size(), 1u);
    EXPECT_EQ(results.opened, endsMeanwhile ? 0 : 1);
  }
}

}  // namespace
}  // namespace tarsk
