/*
 * Pins down the behaviour of the entity contexts and of two configuration readers. The World tests
 * each build their own Contexts, so that none depends on entities left by another, and cover
 * unique components, lookups by key, reset, reuse and cleanup. The Configuration tests parse short
 * JSON texts and check which entries survive or are refused.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/base/codecs.h"
#include "game/world/contexts.h"
#include "game/world/generated/features.h"

namespace tarsk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(World, HoldsEveryComponentAtItsIndex) {
  Contexts contexts;
  std::vector<std::string> shape;
  // Each entry joins a context's name and its number of component types. Game82 means 82 types, so
  // the last index is 81, the one checked for EntityLinkView below. Adding or moving a component
  // shifts these numbers.
  for (const EntityStore* context : contexts.allContexts()) {
    shape.push_back(std::string(context->name()) +
                    std::to_string(context->componentTypes().size()));
  }
  EXPECT_THAT(shape,
              ElementsAre("Assets11", "Game82", "Generic29", "Input12", "Log2", "Pool1", "UI7"));
  EXPECT_EQ(GameComponentsLookup::ActorId, 9);
  EXPECT_EQ(GameComponentsLookup::Player, 58);
  EXPECT_EQ(GameComponentsLookup::componentNames[70], "TarskHooKAttackCMD");
  EXPECT_EQ(GameComponentsLookup::componentNames[81], "EntityLinkView");
  EXPECT_EQ(GenericComponentsLookup::Timer, 25);
}

TEST(World, AUniqueComponentLivesOnOneEntity) {
  Contexts contexts;
  GameContext& game = contexts.game();
  EXPECT_THROW(game.timeCaculate(), Error);

  game.ReplaceTimeCaculate(1);
  // The first replace creates the entity and the second only changes its value, which is why Set
  // then refuses.
  game.ReplaceTimeCaculate(2);
  EXPECT_EQ(game.timeCaculate().totleTime, 2);
  EXPECT_THAT([&] { game.SetTimeCaculate(3); },
              ThrowsMessage<Error>(
                  "Could not set TimeCaculate!\n"
                  "Game already has an entity with TimeCaculateComponent!\n"
                  "You should check if the context already has a timeCaculateEntity before "
                  "setting it or use context.ReplaceTimeCaculate()."));

  game.isPlayer(true);
  game.isPlayer(true);
  // One entity holds TimeCaculate and another Player. Setting the flag twice added no second one,
  // and clearing each component removes its entity.
  EXPECT_EQ(game.count(), 2);
  game.isPlayer(false);
  game.RemoveTimeCaculate();
  EXPECT_EQ(game.count(), 0);
}

TEST(World, ASecondSetNamesTheComponentItsClassAndTheContext) {
  Contexts contexts;
  // The texts differ in details that are easy to lose: AddressCache and GameStatue have no
  // Component suffix, ContollBtn and UI3D do, and the entity's name lowers just its first letter,
  // as in uI3DEntity.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { contexts.assets().SetAddressCache({}, {}); },
       "Could not set AddressCache!\nAssets already has an entity with AddressCache!\n"
       "You should check if the context already has a addressCacheEntity before setting it or "
       "use context.ReplaceAddressCache()."},
      {[&] { contexts.generic().SetGameStatue(GameStatues::GameBegin); },
       "Could not set GameStatue!\nGeneric already has an entity with GameStatue!\n"
       "You should check if the context already has a gameStatueEntity before setting it or "
       "use context.ReplaceGameStatue()."},
      {[&] { contexts.input().SetContollBtn({}, {}, {}); },
       "Could not set ContollBtn!\nInput already has an entity with ContollBtnComponent!\n"
       "You should check if the context already has a contollBtnEntity before setting it or "
       "use context.ReplaceContollBtn()."},
      {[&] { contexts.uI().SetUI3D({}, {}, {}); },
       "Could not set UI3D!\nUI already has an entity with UI3DComponent!\n"
       "You should check if the context already has a uI3DEntity before setting it or use "
       "context.ReplaceUI3D()."},
  };
  // The first call succeeds, and the matcher makes the second one, which must throw.
  for (const auto& [set, text] : cases) {
    set();
    EXPECT_THAT(set, ThrowsMessage<Error>(text));
  }
  for (const EntityStore* context :
       {static_cast<EntityStore*>(&contexts.assets()),
        static_cast<EntityStore*>(&contexts.generic()),
        static_cast<EntityStore*>(&contexts.input()), static_cast<EntityStore*>(&contexts.uI())}) {
    // The refused second set must leave no extra entity behind.
    EXPECT_EQ(context->count(), 1) << context->name();
  }
}

TEST(World, EachIndexFindsTheOneEntityThatHoldsItsKey) {
  Contexts contexts;
  GameContext& game = contexts.game();
  const auto actor = [&](int id) { return ContextsExtensions::GetEntityWithActorId(game, id); };
  EXPECT_EQ(actor(5), nullptr);

  GameEntity& body = game.CreateEntity();
  body.AddActorId(7);
  EXPECT_EQ(actor(7), &body);
  body.ReplaceActorId(9);
  EXPECT_EQ(actor(7), nullptr);
  EXPECT_EQ(actor(9), &body);
  GameEntity& other = game.CreateEntity();
  // A key that is taken is refused, and the entry for body must survive the failed add.
  EXPECT_THROW(other.AddActorId(9), Error);
  EXPECT_EQ(actor(9), &body);
  body.RemoveActorId();
  EXPECT_EQ(actor(9), nullptr);

  UIEntity& hud = contexts.uI().CreateEntity();
  hud.AddActorHud(3, {}, {}, {}, {});
  GameEntity& trigger = game.CreateEntity();
  // The hud has key 3 as well, which is no clash, since each kind of key is looked up on its own.
  trigger.AddBoomerangTrigger(3, 0);
  GenericEntity& timer = contexts.generic().CreateEntity();
  // The key lies above 2,147,483,647, the largest signed 32-bit value, to try the upper half of
  // the unsigned range.
  timer.AddTimer(4'000'000'000u, 1, 0, nullptr);
  EXPECT_EQ(ContextsExtensions::GetEntityWithActorHud(contexts.uI(), 3), &hud);
  EXPECT_EQ(ContextsExtensions::GetEntityWithBoomerangTrigger(game, 3), &trigger);
  EXPECT_EQ(ContextsExtensions::GetEntityWithTimer(contexts.generic(), 4'000'000'000u), &timer);
  timer.Destroy();
  EXPECT_EQ(ContextsExtensions::GetEntityWithTimer(contexts.generic(), 4'000'000'000u), nullptr);
}

TEST(World, ResetEmptiesEveryContextAndCountsFromZeroAgain) {
  Contexts contexts;
  contexts.game().CreateEntity().AddActorId(7);
  contexts.generic().ReplaceGameStatue(GameStatues::GamePause);
  contexts.log().CreateEntity().isA(true);

  contexts.Reset();
  for (const EntityStore* context : contexts.allContexts()) {
    EXPECT_EQ(context->count(), 0) << context->name();
  }
  EXPECT_EQ(ContextsExtensions::GetEntityWithActorId(contexts.game(), 7), nullptr);
  EXPECT_FALSE(contexts.generic().hasGameStatue());
  // Creation indices start over too, so the first entity after a reset is number 0 again.
  EXPECT_EQ(contexts.game().CreateEntity().creationIndex(), 0);
}

TEST(World, ARemovedComponentServesTheNextAddOfItsSlot) {
  Contexts contexts;
  GameEntity& first = contexts.game().CreateEntity();
  first.AddActorId(5);
  // Kept for its address only, since first no longer has the component by the time the two are
  // compared.
  const ActorIdComponent* instance = &first.actorId();
  first.RemoveActorId();

  GameEntity& second = contexts.game().CreateEntity();
  second.AddActorId(8);
  EXPECT_EQ(&second.actorId(), instance);
  EXPECT_EQ(second.actorId().id, 8);
}

TEST(World, AReplaceMayBeGivenTheFieldsOfTheComponentItReplaces) {
  Contexts contexts;
  GameEntity& actor = contexts.game().CreateEntity();
  actor.AddAttributeEnhance({}, {});
  for (int item : {1, 2, 3}) {
    AttributeEnhanceComponent& bonuses = actor.attributeEnhance();
    bonuses.itemIdList.push_back(item);
    // The arguments refer into the very component being replaced, so the replace must take their
    // values before it clears or reuses that component. Otherwise the items of earlier rounds
    // could be lost.
    actor.ReplaceAttributeEnhance(bonuses.itemIdList, bonuses.attributEnhanceMap);
  }
  EXPECT_THAT(actor.attributeEnhance().itemIdList, ElementsAre(1, 2, 3));
}

TEST(World, CleanupEndsRequestsAndKeepsTheActorThatCarriedOne) {
  Contexts contexts;
  GameContext& game = contexts.game();
  GameCleanupSystems cleanup(contexts);
  GameEntity& actor = game.CreateEntity();
  actor.AddActorId(7);
  actor.AddActorTeleport(kUp);
  // Cleanup removes this entity and the damage record as a whole, the record even with a second
  // component on it. The actor loses just its ActorTeleport, which leaves a count of 1.
  game.CreateEntity().AddActorCreate(1);
  GameEntity& record = game.CreateEntity();
  record.AddDamage(0, 7, 1, 0, 0);
  record.isHookable(true);

  cleanup.Cleanup();
  EXPECT_EQ(game.count(), 1);
  EXPECT_EQ(ContextsExtensions::GetEntityWithActorId(game, 7), &actor);
  EXPECT_FALSE(actor.hasActorTeleport());
}

TEST(Configuration, AStoredMapStopsWithItsShorterListAndKeepsTheLaterValue) {
  // Keys and values pair up by position: speed 1, health 2, speed 3. hookScale comes fourth and
  // has no value, so it is dropped, and speed keeps its first place with the later 3.
  const auto map = ReadValue<AttibuteEhanceSerializedDic>(DataNode::FromJson(
      R"({"keyData": ["speed", "health", "speed", "hookScale"], "valueData": [1, 2, 3]})", "map"));
  EXPECT_THAT(map, ElementsAre(std::pair(AttributeEnum::speed, 3.0f),
                               std::pair(AttributeEnum::health, 2.0f)));
}

TEST(Configuration, AnActorMayListEachKindOfPartOnce) {
  const auto read = [](const std::string& second) {
    ActorConfig config;
    ReadContext context;
    // The list starts with Hook, so passing Hook makes a duplicate, which must raise an error
    // instead of quietly replacing the first.
    const std::string parts =
        R"([{"componentType": "Hook"}, {"componentType": ")" + second + "\"}]";
    Codec<ActorConfig>::Read(DataNode::FromJson("{\"components\": " + parts + "}", "actor.json"),
                             config, context);
    return config.componentsDic.size();
  };
  EXPECT_EQ(read("StatusHud"), 2);
  EXPECT_THAT([&] { read("Hook"); },
              ThrowsMessage<ContentError>(HasSubstr("Hook is listed twice")));
}

}  // namespace
}  // namespace tarsk
