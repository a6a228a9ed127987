/*
 * Exercises the small helpers the rest of the game leans on: hurt directions, camera visibility,
 * shuffling, the tie between scene objects and entities, copying of components, file hashing and
 * sound slots. The tests share no state. Those that need services, a scene or the log build their
 * own TestEngine first, and it has to exist before anything asks for Service or World. Several
 * tests repeat a call on purpose, because the rule shows only in what the second call does.
 */
#include <gmock/gmock.h>

#include "engine/ecs/entity_link.h"
#include "engine/render/camera.h"
#include "game/core/core_types.h"
#include "game/core/file_util.h"
#include "game/core/game_util.h"
#include "game/core/lookups.h"
#include "game/core/sound_util.h"
#include "game/core/upward_calls.h"
#include "support/engine/test_engine.h"

namespace tarsk {
namespace {

using testing::ElementsAre;

TEST(GameUtil, ClassesADirectionByItsQuarter) {
  using enum HurtStatus;
  // The angles lie one degree to either side of the borders at 45 and 135 degrees. Positive angles
  // turn to the right.
  for (const auto& [degrees, side] : {std::pair{0, HurtForward},
                                      {44, HurtForward},
                                      {-44, HurtForward},
                                      {46, HurtRight},
                                      {134, HurtRight},
                                      {-46, HurtLeft},
                                      {-134, HurtLeft},
                                      {136, HurtBackward},
                                      {180, HurtBackward}}) {
    const Vec3 target = Normalized(AngleAxis(degrees, kUp) * kForward);
    EXPECT_EQ(GameUtil::CalculateDirection(kForward, target), side) << degrees;
  }
  // The diagonals lie on the borders themselves: 45 degrees still counts as forward, and 135
  // degrees to the left still as left, not backward.
  EXPECT_EQ(GameUtil::CalculateDirection(kForward, Normalized(Vec3(1, 0, 1))), HurtForward);
  EXPECT_EQ(GameUtil::CalculateDirection(kForward, Normalized(Vec3(-1, 0, -1))), HurtLeft);
  // The target has to be a unit vector. One of length 2 gives None, although it points straight
  // ahead.
  EXPECT_EQ(GameUtil::CalculateDirection(kForward, kForward * 2.0f), None);
}

TEST(GameUtil, TheInCameraTestLooksAtXAndYWithAMarginOfOne) {
  struct Follower : Behaviour, IFollowCamera {
    float distance() const override { return 10; }
  };
  TestEngine test;
  Service<Application>().screenSize = {500, 1000};
  SceneObject& camera = test.Load(R"({"Camera": {"main": true, "fieldOfView": 90}})");
  // Until the camera has a component that implements IFollowCamera there is no distance to measure
  // with, and even a point 100 to the side counts as visible.
  EXPECT_TRUE(GameUtil::IsObjectInCamera({100, 0, 0}));

  camera.Add<Follower>();
  // At distance 10 a 90 degree field of view reaches 10 up and down, and the 500 by 1000 screen
  // halves that to 5 sideways. The margin of one makes the limits 11 and 6, so 10.9 and 5.9 are
  // inside while 11.1 and 6.1 are not. The z of -500 has no say.
  EXPECT_TRUE(GameUtil::IsObjectInCamera({5.9f, -10.9f, -500}));
  for (const Vec3& outside : {Vec3(6.1f, 0, 0), {-6.1f, 0, 0}, {0, 11.1f, 0}, {0, -11.1f, 0}}) {
    EXPECT_FALSE(GameUtil::IsObjectInCamera(outside));
  }
}

TEST(GameUtil, TheShuffleNeverLeavesTheLastElementInPlace) {
  TestEngine test;
  // A fair shuffle would leave the 4 at the end in a quarter of the rounds, so its chance of
  // passing all fifty is below one in a million.
  for (int round = 0; round < 50; ++round) {
    std::vector list{1, 2, 3, 4};
    EXPECT_NE(GameUtil::OutOfOrder(list).back(), 4);
    EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4));
  }
  // A single element has no other place to go and comes back as it is.
  std::vector single{1};
  EXPECT_THAT(GameUtil::OutOfOrder(single), ElementsAre(1));
}

TEST(GameUtil, AnObjectKeepsItsFirstEntityAndRetainsItWhileLinked) {
  TestEngine test;
  SceneObject& body = test.scene.Create("Body");
  GameEntity& first = World().game().CreateEntity();
  GameEntity& second = World().game().CreateEntity();
  GameUtil::AddGameObjectToEntity(body, first);
  // The second call is ignored without an error, whereas linking a second entity below throws.
  GameUtil::AddGameObjectToEntity(body, second);
  EntityLink::Link(body, first);
  EXPECT_THROW(EntityLink::Link(body, second), Error);
  EXPECT_EQ(GameUtil::GetGameEntity(body), &first);

  first.Destroy();
  EXPECT_EQ(GameUtil::GetGameEntity(body), nullptr);
  EXPECT_EQ(EntityLink::LinkedEntity(body), nullptr);
  // The link still retains the destroyed entity, so the context must not hand that object out
  // again. Unlinking lets go of it, and the next creation reuses it.
  EXPECT_NE(&World().game().CreateEntity(), &first);
  EntityLink::Unlink(body);
  EXPECT_EQ(&World().game().CreateEntity(), &first);
}

TEST(SerializationUtil, ActorsShareNothingWithTheirDescription) {
  const ActorInfo info = ActorInfo::Read(DataNode::FromJson(R"({"actorConfigId": 2, "components": {
      "Equip": {"equipList": [{"equipID": 203}]}, "ActorMove": {"type": "Dizzy"},
      "HookCapacity": {}, "Rank": {}}})",
                                                            "actor.json"));
  Contexts contexts;
  for (int round = 0; round < 2; ++round) {
    GameEntity& actor = contexts.game().CreateEntity();
    // Copies the first three components and leaves out the fourth, Rank, whose index on the actor
    // is therefore -1.
    for (int i = 0; i < 3; ++i) SerializationUtil::DeepCopyByReflection(*info.components[i], actor);
    EXPECT_EQ(GameUtil::GetComponentIndex(actor, *info.components[3]), -1);
    EXPECT_TRUE(actor.isHookCapacity());
    EXPECT_EQ(actor.actorMove().type, MovingStatus::Dizzy);
    // The increment happens after the comparison and leaves 204 in this actor's list. If the list
    // were shared with the description, the second round would read 204 instead of 203.
    EXPECT_EQ(actor.equip().equipList.at(0).equipID++, 203);
  }
}

TEST(FileUtil, HashesWhatItWroteIntoNewFolders) {
  const TestEngine test;
  const TemporaryFolder folder;
  const std::string path = folder / "a/b/c";
  // A missing file gives the text "null", not an empty string or an exception.
  EXPECT_EQ(FileUtil::GetHashFromFile(path), "null");
  FileUtil::WriteAllText(path, "abc");
  EXPECT_EQ(FileUtil::GetHashFromFile(path), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // Writing again replaces the content. Were "abc" still in front, the digest would differ.
  FileUtil::WriteAllBytes(path, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");
  EXPECT_EQ(FileUtil::GetHashFromFile(path), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}

TEST(SoundUtil, ASlotHasOneVoiceWhichRestartsOnlyOnceItHasEnded) {
  TestEngine test;
  // The types have to be registered before the load, which looks up "SoundUtil" by name.
  RegisterCoreTypes(test.types);
  test.Load(R"({"SoundUtil": {"sfxUICoin": {"audioclip": "Sounds/sfxUICoin.wav"}}})");
  SoundCfg& coin = SoundUtil::ins()->sfxUICoin;
  SoundUtil::Play(&SoundUtil::sfxUICoin);
  const Handle<Sound> voice = coin.audio;
  test.Wait(coin.audioclip->seconds() * 0.6f);
  // This comes at 0.6 of the clip and must change nothing. By the check below 1.2 lengths have
  // passed, so the voice is silent, whereas a restart here would have left it at 0.6 and still
  // playing.
  SoundUtil::Play(coin);
  test.Wait(coin.audioclip->seconds() * 0.6f);
  EXPECT_FALSE(voice->isPlaying());

  SoundUtil::Play(coin);
  EXPECT_EQ(coin.audio, voice);
  EXPECT_TRUE(voice->isPlaying());

  // The loaded scene gives this slot no clip, so playing it logs an error instead of making a
  // sound.
  SoundUtil::Play(&SoundUtil::sfxUIWin);
  EXPECT_THAT(std::exchange(test.log.errors, {}), ElementsAre("备注播放失败，没得资源"));
}

}  // namespace
}  // namespace tarsk
