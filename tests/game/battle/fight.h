#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "game/core/profile/module_manager.h"
#include "game/views/actor_parts.h"
#include "support/game/playtest.h"

namespace tarsk {

// The real game with the player alone in the middle of the arena: the controls are up, but no
// screen, no match and no tutorial. Opponents stand still unless they are told to walk.
class Fight {
 public:
  // The ids of actor configurations.
  static constexpr int kRival = 2;
  static constexpr int kMinion = 6;
  // Whatever the tables say, fighters start with this much health and the player's blows take 1.
  static constexpr float kHealth = 5;
  static constexpr Vec2 kThumb{200, 300};

  explicit Fight(int framesPerSecond = 60, Playtest::Options options = {});

  GameEntity& player() { return *FindPlayer(); }
  GameEntity& Spawn(int configId, const Vec3& position);
  // The same, but it never strikes.
  GameEntity& SpawnDummy(int configId, const Vec3& position);
  void UseButtonScheme();
  // Applies a damage record, with no source for null.
  void Hurt(const GameEntity& target, float value, const GameEntity* source = nullptr);

  void Step(int frames = 1) { game.Step(frames, frame_); }
  void Wait(float seconds);
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 3);

  // One finger, which takes a frame for each of these.
  void Touch(PointerPhase phase, const Vec2& position = kThumb);
  // Presses the joystick and pushes it all the way.
  void Steer(const Vec2& direction);
  void Lift() { Touch(PointerPhase::kUp); }
  // Turns the player with a short push, and lifts the finger.
  void Flick(const Vec2& direction);
  // With a second finger.
  void TapButton(std::string_view name);

  Playtest game;

 private:
  float frame_;
};

inline Vec3 PlaceOf(const GameEntity& actor) { return actor.actor().gameObject->position(); }
inline float HealthOf(const GameEntity& actor) { return actor.health().value; }
inline ActorAttribute& AttributesOf(const GameEntity& actor) {
  return actor.actor().actorConfig->attribute;
}
int CountHooks();
// The floating texts on the screen, oldest first.
std::vector<std::string> FloatingTexts();

// Runs a test at each of the frame rates that the game must play alike at.
class AtAnyFrameRate : public testing::TestWithParam<int> {
 protected:
  void TearDown() override { EXPECT_THAT(fight.game.Errors(), testing::IsEmpty()); }

  Fight fight{GetParam()};
};
inline auto FrameRates() { return testing::Values(30, 60, 144); }

}  // namespace tarsk
