/*
 * Checks character movement, fast shots, triggers and sphere casts against a floor at height 0 and
 * a wall. Bodies come from Character and Shot, and carry a Feeler that writes down the contacts
 * reported to it. Tests move characters directly or step the engine, then compare positions and
 * those notes.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/physics/physics_world.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Feeler : Behaviour, ContactListener {
  void OnCollisionEnter(Collider& other) override { Note("hit ", other); }
  void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
  void OnTriggerExit(Collider& other) override { Note("exit ", other); }
  void Note(const char* what, Collider& other) {
    felt.push_back(what + other.object().name);
    // Hiding happens inside the callback, while other contacts of the same step may still be
    // waiting.
    if (hidesOnContact) object().SetActive(false);
  }

  std::vector<std::string> felt;
  bool hidesOnContact = false;
};

// A floor, and a thin wall whose near side is at x = 5.
struct Physics : testing::Test, TestEngine {
  Physics() {
    types.Add<Feeler>("Feeler");
    Load(R"({"layer": "Wall", "children": [
      {"name": "floor", "BoxCollider": {"size": [100, 2, 100], "center": [0, -1, 0]}},
      {"name": "wall", "position": [5.1, 2, 0], "BoxCollider": {"size": [0.2, 4, 40]}}]})");
  }

  CharacterController& Character(const std::string& name, const Vec3& position) {
    // The capsule's centre is 1 above the object and its height is 2, so the object's position is
    // at the feet.
    SceneObject& body = Load(R"({"layer": "Body", "Feeler": {},
      "CharacterController": {"radius": 0.5, "height": 2, "center": [0, 1, 0]}})");
    body.name = name;
    body.SetPosition(position);
    Step();
    return body.Require<CharacterController>();
  }

  SceneObject& Shot(const Vec3& velocity) {
    SceneObject& shot = Load(R"({"name": "shot", "layer": "Shot", "position": [0, 1, 0],
      "SphereCollider": {"radius": 0.3}, "RigidBody": {}, "Feeler": {}})");
    shot.Require<RigidBody>().velocity = velocity;
    return shot;
  }

  static std::vector<std::string>& Felt(SceneObject& object) {
    return object.Require<Feeler>().felt;
  }

  PhysicsWorld& world = Service<PhysicsWorld>();
};

TEST_F(Physics, ACharacterStandsOnTheFloorAndSlidesAlongAWallAtAnyStride) {
  for (const int moves : {1, 7, 400}) {
    CharacterController& walker = Character("walker", {0, 0.5f, -6});
    for (int i = 0; i < moves; ++i) walker.Move(Vec3(12, -8, 12) / static_cast<float>(moves));
    // The wall stops the centre one radius short of x = 5, at 4.5, and the floor stops the feet at
    // 0, while z runs its full way from -6 to 6. The split into moves must not matter.
    EXPECT_LT(glm::distance(walker.object().position(), Vec3(4.5f, 0, 6)), 0.02f) << moves;
    // Without this the next walker would meet the last one standing at the wall.
    walker.object().Destroy();
  }
}

TEST_F(Physics, CharactersInOnePlaceDriftApartWithoutClimbingOrPassingAWall) {
  CharacterController& first = Character("first", {4.5f, 0, 0});
  CharacterController& second = Character("second", {4.5f, 0, 0});
  for (int i = 0; i < 60; ++i) {
    first.Move({0, -0.1f, 0});
    second.Move({0, -0.1f, 0});
  }
  // Two radii of 0.5 make 1, the distance at which they just touch. Both begin against the wall,
  // so they have to part along it.
  EXPECT_NEAR(glm::distance(first.object().position(), second.object().position()), 1, 0.02f);
  for (const CharacterController* each : {&first, &second}) {
    EXPECT_NEAR(each->object().position().y, 0, 0.01f);
    EXPECT_LT(each->object().position().x, 4.51f);
  }
}

TEST_F(Physics, NoShotPassesThroughAWallAtAnySpeedOrFrameRate) {
  for (const float speed : {10.0f, 60.0f, 900.0f}) {
    for (const int rate : {10, 60, 240}) {
      SceneObject& shot = Shot(kRight * speed);
      // This is one second of time at either frame rate. At 900 units a second and 10 frames a
      // shot covers 90 units per step, against a wall 0.2 thick.
      Step(rate, 1.0f / static_cast<float>(rate));
      EXPECT_THAT(Felt(shot), ElementsAre("hit wall")) << speed << " at " << rate;
      EXPECT_LT(shot.position().x, 5);
      shot.Destroy();
    }
  }
}

TEST_F(Physics, ATriggerFeelsBothWaysOnceUnlessThePairOrItsLayersAreIgnored) {
  CharacterController& felt = Character("felt", {-3, 0, 0});
  CharacterController& ignored = Character("ignored", {-6, 0, 0});
  Character("ghost", {-9, 0, 0}).object().layer = LayerNamed("UI");
  Load(R"({"ContactLayers": {"contacts": [{"layer": "Body", "touches": ["Shot"]}]}})");
  // In half a second the shot covers 50 units to the left and so passes the characters at -3, -6
  // and -9. The second is left out by its pair and the third by its layer.
  SceneObject& shot = Shot(kRight * -100.0f);
  shot.Require<Collider>().isTrigger = true;
  world.IgnoreCollision(shot.Require<Collider>(), ignored);

  Service<Clock>().SetTimeScale(0);
  Wait(0.5f);
  // With time stopped the shot must not move, so nothing is felt yet.
  EXPECT_THAT(Felt(shot), IsEmpty());
  Service<Clock>().SetTimeScale(1);
  Wait(0.5f);
  EXPECT_THAT(Felt(shot), ElementsAre("enter felt", "exit felt"));
  EXPECT_THAT(Felt(felt.object()), ElementsAre("enter shot", "exit shot"));
}

TEST_F(Physics, AnObjectHiddenByItsFirstContactGetsNoSecond) {
  Character("left", {-0.6f, 0, 0});
  Character("right", {0.6f, 0, 0});
  SceneObject& prize = Load(R"({"position": [0, 1, 0], "SphereCollider": {"isTrigger": true},
                                "Feeler": {}})");
  prize.Require<Feeler>().hidesOnContact = true;
  Step(2);
  // Both characters overlap the prize from the start, so the second contact would follow if hiding
  // did not suppress it.
  EXPECT_THAT(Felt(prize), ElementsAre("enter left"));
}

TEST_F(Physics, ASphereCastFindsAllOnItsWayAndWhatItStartsIn) {
  Character("far", {0, 0, 4});
  Character("behind", {0, 0, -0.8f});
  // The front of the cast sphere gets to z = 3.5 + 0.5 = 4. This capsule begins at 5.1, while the
  // one called far begins at 3.5 and is hit.
  Character("beyond", {0, 0, 4.6f + 1});
  // The near side is at x = 0.6, just outside the sphere's radius of 0.5.
  Character("aside", {1.1f, 0, 2});
  Character("off", {0, 0, 2}).SetEnabled(false);

  std::vector<Handle<Collider>> hits;
  world.SphereCast({0, 0.4f, 0}, 0.5f, kForward, 3.5f, MaskOf({"Body"}), hits);
  ASSERT_EQ(hits.size(), 2u);
  // Hits come in order along the way, not in order of creation; the one the sphere starts in is
  // first.
  EXPECT_EQ(hits[0]->object().name, "behind");
  EXPECT_EQ(hits[1]->object().name, "far");
}

}  // namespace
}  // namespace engine
