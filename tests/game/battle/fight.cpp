/*
 * Sets up a real game for the tests and moves it on in frames of a fixed length. The constructor
 * logs in, waits for the player, and then evens out health, damage and screens so that the tests
 * can count on round numbers. After that each act, whether a spawn, a blow or a touch, is put in
 * as a record or an input report and followed by a frame, because the game handles it only when it
 * steps.
 */
#include "fight.h"

#include "engine/behavior_tree/behavior_tree.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "game/battle/actors/body_assembly.h"
#include "game/battle/melee/melee_collider.h"
#include "game/views/floating_text/shoot_text_component.h"

namespace tarsk {

Fight::Fight(int framesPerSecond, Playtest::Options options)
    : game(std::move(options)), frame_(1.0f / static_cast<float>(framesPerSecond)) {
  game.LogIn();
  // Everything below reaches through the player, so a setup that never ends has to stop the test
  // here.
  if (!WaitUntil([] { return FindPlayer() != nullptr; })) Fail("the player was never set up");
  PlaceActor(player(), {});
  Step(2);
  player().ReplaceHealth(kHealth, kHealth);
  // The bonus is added on top of this value, so it is taken off first: with a bonus of 0.25 the
  // base becomes 0.75 and a blow takes 1.
  player().actor().actorConfig->attribute.meleeDamage =
      1 - AttributeBonus(player(), AttributeEnum::meleeDamage);

  const SceneObject& canvas = World().uI().uIGeneric().rootCanvas->object();
  for (int i = 0; i < canvas.childCount(); ++i) {
    SceneObject& child = *canvas.child(i);
    // Switches off every other child of the canvas, so no screen can cover the joystick or take
    // its touches.
    child.SetActive(child.name == "joystickRect" || child.name == "FloatingTexts" ||
                    child.name == "FormEnemyIndicators");
  }
  Profile().SetSetData(EmSet::Control, 1);
  Step(2);
}

GameEntity& Fight::Spawn(int configId, const Vec3& position) {
  GameContext& world = World().game();
  world.CreateEntity().AddActorInit(Config().actorInfos.ValueOr(configId),
                                    Config().actorConfigs.ValueOr(configId), position, true);
  // The actor comes into being only when the record is handled, so there is nothing to return
  // before this frame.
  Step();
  GameEntity* newest = nullptr;
  for (GameEntity& actor : world.GetEntities(GameMatcher::Actor())) {
    // The record gives no link to its actor, but a higher index means a later creation, so the
    // highest one is the new actor.
    if (!newest || actor.creationIndex() > newest->creationIndex()) newest = &actor;
  }
  // Without its tree and with its walking stopped, the actor does nothing until a test orders it
  // to.
  SetEnabled<BehaviorTreeOwner>(newest->actor().gameObject->Get<BehaviorTreeOwner>(), false);
  newest->ReplaceNavemeshController({}, NavemeshControlType::Stop);
  newest->ReplaceHealth(kHealth, kHealth);
  return *newest;
}

GameEntity& Fight::SpawnDummy(int configId, const Vec3& position) {
  GameEntity& dummy = Spawn(configId, position);
  dummy.actor().meleeCollider->SetEnabled(false);
  return dummy;
}

void Fight::UseButtonScheme() {
  Profile().SetSetData(EmSet::Control, 0);
  Step();
}

void Fight::Hurt(const GameEntity& target, float value, const GameEntity* source) {
  // An id of 0 stands for no source.
  World().game().CreateEntity().AddDamage(source ? source->actorId().id : 0, target.actorId().id,
                                          value, 0, 0);
  Step();
}

// Rounds to the nearest frame: at 144 a second, 0.06 s is 8.64 frames and becomes 9. Cutting off
// instead could lose a frame to rounding errors.
void Fight::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / frame_))); }

// Asks once before the first frame and again after each one, so a condition that already holds
// costs no time.
bool Fight::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (; !condition(); seconds -= frame_) {
    if (seconds <= 0) return false;
    Step();
  }
  return true;
}

void Fight::Touch(PointerPhase phase, const Vec2& position) {
  Service<Input>().ReportPointer(phase, 0, position);
  Step();
}

void Fight::Steer(const Vec2& direction) {
  constexpr float kPush = 100;
  Touch(PointerPhase::kDown);
  // Only the direction counts, not its length, since the push is the same 100 each time.
  Touch(PointerPhase::kMove, kThumb + Normalized(direction) * kPush);
}

void Fight::Flick(const Vec2& direction) {
  Steer(direction);
  Lift();
}

void Fight::TapButton(std::string_view name) {
  const JoyStickComponent& stick = World().input().joyStick();
  const Vec2 point = stick.uiCamara->WorldToScreenPoint(stick.joyStickRect->Find(name)->position());
  for (const PointerPhase phase : {PointerPhase::kDown, PointerPhase::kUp}) {
    // Finger 1, so that a steering finger 0 stays down. Press and release get a frame each, or the
    // button might see neither.
    Service<Input>().ReportPointer(phase, 1, point);
    Step();
  }
}

int CountHooks() { return World().game().GetGroup(GameMatcher::Boomerang()).count(); }

std::vector<std::string> FloatingTexts() {
  std::vector<std::string> texts;
  for (const auto* text : Service<Scene>().FindAll<ShootTextComponent>()) {
    texts.push_back(text->info().content);
  }
  return texts;
}

}  // namespace tarsk
