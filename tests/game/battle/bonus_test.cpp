/*
 * Lays balls of different kinds on the player and checks the effect on its blade, camera and
 * health, then runs it across a ball from four sides, and finally follows a boost that runs out. A
 * ball here is a scene object with a trigger joined to a game entity with a prop, and the engine's
 * own frames bring the two together. Expected values are worked out from the live configuration
 * and from bonuses read before the first ball, so those readings have to come first.
 */
#include "engine/physics/bodies.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "fight.h"
#include "game/battle/actors/body_assembly.h"
#include "game/battle/bonuses/power_ball_view.h"
#include "game/core/loading/assets_util.h"
#include "game/views/actor_view.h"
#include "game/views/camera_control.h"
#include "game/views/fan_show_ctrl.h"

namespace tarsk {
namespace {

// Lays a ball at the player's feet and lets it be taken.
void Take(Fight& fight, ItemEnhanceType type) {
  // The trigger and the prop have to exist before the view links the two. Two frames then let the
  // overlap be noticed and acted on, and only after that may the object go.
  SceneObject& object = Service<Scene>().Create("Ball");
  object.layer = LayerNamed("Prop");
  object.SetPosition(PlaceOf(fight.player()) + kUp);
  object.Add<SphereCollider>().isTrigger = true;
  GameEntity& ball = World().game().CreateEntity();
  ball.AddProp(
      ItemsConfig{
          .itemId = 99, .itemEnhancetype = type, .attriEnhanceMap = {{AttributeEnum::health, 2}}},
      &object, 0);
  object.Add<PowerBallView>().Link(World(), ball);
  fight.Step(2);
  object.Destroy();
}

// The player's bonus already counts once in the starting reach. The dummy stands 1.5 gains beyond
// that reach, so one ball (1 gain) still falls short and the second (2 gains) gets there. With no
// gain the dummy would stand exactly at the starting reach, hence the assertion.
TEST(PowerBall, OfABladeLengthensItsLookAndItsReach) {
  Fight fight;
  GameEntity& player = fight.player();
  const ActorConfig& config = *player.actor().actorConfig;
  const float gain = AttributeBonus(player, AttributeEnum::meleeCheckDistance);
  const float camera = CameraControl::Main()->Getdistance();
  ASSERT_GT(gain, 0);
  const float radius = player.actor().characterController->radius;
  const float reach = config.checkDistance + gain + config.checkRadius / 2 + radius;
  const GameEntity& dummy = fight.SpawnDummy(Fight::kMinion, {0, 0, -reach - 1.5f * gain});

  Take(fight, ItemEnhanceType::melee);
  // No input asks for a blow; a second is enough for the blade to strike by itself if the dummy is
  // within reach.
  fight.Wait(1);
  EXPECT_EQ(HealthOf(dummy), Fight::kHealth);
  Take(fight, ItemEnhanceType::melee);
  fight.Wait(1);
  EXPECT_LT(HealthOf(dummy), Fight::kHealth);

  // One gain from the start and one for each ball taken make three. The blade and the fan on the
  // floor must both show this same length.
  const float size = config.checkDistance + 3 * gain;
  EXPECT_FLOAT_EQ(FindActorView(player)->actorMeleeWeapon->localScale().z, size);
  EXPECT_FLOAT_EQ(FindActorView(player)->fanShowCtrl->cubeScale->localScale().x, size);
  EXPECT_EQ(CameraControl::Main()->Getdistance(), camera + 4);
}

TEST(PowerBall, OfHealthOnlyHealsWhileARolesRaisesTheMaximumToo) {
  Fight fight;
  GameEntity& player = fight.player();
  // Leaves 2 of 5. The first ball gives 2 and makes it 4; the second would make 6 but stops at the
  // maximum of 5.
  fight.Hurt(player, 3);
  Take(fight, ItemEnhanceType::normal);
  EXPECT_EQ(HealthOf(player), 4);
  Take(fight, ItemEnhanceType::normal);
  EXPECT_EQ(HealthOf(player), Fight::kHealth);

  const int role = player.charactor().charactorId;
  // This ball draws on the first level of the role, not on its own map. Two entries for the same
  // attribute add up, 1 + 2 = 3, so full health of 5 becomes 8.
  Config().AttrCfgMap.Find(role)->levels[0] = {{AttributeEnum::health, 1},
                                               {AttributeEnum::health, 2}};
  Take(fight, ItemEnhanceType::charactor);
  EXPECT_EQ(HealthOf(player), Fight::kHealth + 3);
}

// Where on the floor the ball seems to lie: under it as the camera sees it.
Vec3 FloorUnder(const Vec3& drawn) {
  // Extends the line from the eye through the drawn point until its height is 0. With the eye at
  // 10 and the point at 2 the factor is 10 / 8 = 1.25, and 10 - 8 * 1.25 = 0. The eye has to be
  // higher than the point.
  const Vec3 eye = Camera::Main()->object().position();
  return eye + (drawn - eye) * (eye.y / (eye.y - drawn.y));
}

using PowerBallRun = AtAnyFrameRate;
INSTANTIATE_TEST_SUITE_P(At, PowerBallRun, FrameRates());

TEST_P(PowerBallRun, ARunnerWhoseFeetCrossTheBallAsDrawnTakesIt) {
  GameEntity& player = fight.player();
  const Vec3 spawnPoint{0, 0.8f, 0};
  const SceneObject& look = *LayBladeBall(spawnPoint).Find("Lean");
  const Bounds& badge = look.Find("Badge")->Get<MeshRenderer>()->model->mesh->bounds();
  // Half the longer side of the badge, brought to world size by the scale of its parent.
  const float radius = std::max(badge.size.x, badge.size.y) / 2 * look.scale().x;
  PlaceActor(player, Flattened(spawnPoint));
  // Where the ball appears on the floor depends on the camera, so it gets time to come to rest
  // over the player first.
  fight.Wait(2);
  const Vec3 seen = FloorUnder(look.TransformPoint(badge.center));
  EXPECT_GT(glm::distance(seen, Flattened(spawnPoint)), 0.1f)
      << "the ball is drawn above its point";

  const float run = 8;
  for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    for (const float across : {-radius / 2, 0.0f, radius / 2}) {
      const Vec3 along{way.x, 0, way.y};
      // A quarter turn from the run: for a run along +x this is -z.
      const Vec3 side{way.y, 0, -way.x};
      // The run begins 4 before the seen point and ends 4 past it, so the feet cross it halfway,
      // through the middle or half a radius to either side.
      PlaceActor(player, seen - along * (run / 2) + side * across);
      fight.Step();
      // Laid only after the player has been moved away, so that nothing but the run can take it.
      const SceneObject& ball = LayBladeBall(spawnPoint);
      fight.Steer(way);
      fight.Wait(run / MoveSpeed(player));
      fight.Lift();
      EXPECT_FALSE(ball.activeSelf()) << way.x << ' ' << way.y << " across " << across;
      fight.Step(2);
    }
  }
}

TEST(TimedBoost, HoldsForItsTimeAndStartsOverWhenRenewed) {
  Fight fight(60, {.content = {{"Boost.prefab.json", R"({"CutSceneCustomBinder": {"groups": [
      {"type": "AGEGroup", "tracks": [{"type": "AbilityTrack", "clips": [
        {"type": "AttributeExtralAddedClip"}]}]}]}})"}}});
  // Loaded ahead, with a few frames to finish, so that the boost finds its prefab at once.
  AssetsUtil::LoadAsset("Boost.prefab", AssetType::Prefab, AssetsGroup::DynamicAssets, true, 1);
  fight.Step(5);
  GameEntity& player = fight.player();
  constexpr auto kSpeed = AttributeEnum::speed;
  const AttriEnhanceConfig boost{kSpeed, /*maxValue=*/2, /*timelyAddedValue=*/3, /*timeLast=*/2};
  Config().attriEnhanceMap[kSpeed] = boost;
  player.actor().actorConfig->attributeLimitTimeAddedList = {{{}, "Boost.prefab"}};
  player.attributeEnhance().attributEnhanceMap[kSpeed] = 0;

  // The second boost comes at 1.5 s of the first one's 2 s. At 3 s the bonus is still 5, so the
  // time began anew, and it is not 8, so the added 3 did not pile up.
  for (int twice = 0; twice < 2; ++twice) {
    World().game().CreateEntity().AddActorTimeLimitAttriAdded(player.actorId().id, kSpeed, 0,
                                                              boost);
    fight.Wait(1.5f);
    EXPECT_EQ(AttributeBonus(player, kSpeed), 5);
  }
  // Now 2.1 s after the renewal: the timed 3 is gone and the lasting 2 remains.
  fight.Wait(0.6f);
  EXPECT_EQ(AttributeBonus(player, kSpeed), 2);
}

}  // namespace
}  // namespace tarsk
