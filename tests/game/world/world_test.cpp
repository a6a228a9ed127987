#include <gmock/gmock.h>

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
  EXPECT_EQ(game.count(), 2);
  game.isPlayer(false);
  game.RemoveTimeCaculate();
  EXPECT_EQ(game.count(), 0);
}

TEST(World, AReplaceMayBeGivenTheFieldsOfTheComponentItReplaces) {
  Contexts contexts;
  GameEntity& actor = contexts.game().CreateEntity();
  actor.AddAttributeEnhance({}, {});
  for (int item : {1, 2, 3}) {
    AttributeEnhanceComponent& bonuses = actor.attributeEnhance();
    bonuses.itemIdList.push_back(item);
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
  const auto map = ReadValue<AttibuteEhanceSerializedDic>(DataNode::FromJson(
      R"({"keyData": ["speed", "health", "speed", "hookScale"], "valueData": [1, 2, 3]})", "map"));
  EXPECT_THAT(map, ElementsAre(std::pair(AttributeEnum::speed, 3.0f),
                               std::pair(AttributeEnum::health, 2.0f)));
}

TEST(Configuration, AnActorMayListEachKindOfPartOnce) {
  const auto read = [](const std::string& second) {
    ActorConfig config;
    ReadContext context;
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
