/*
 * Examines the running game once per call of Inspect and stops at the first broken rule. Match
 * events feed two counters, from which isMatchOn follows. The checks of screens and fighters hand
 * states that ought to pass to Limit, which adds up how long each has lasted, so that short spells
 * are tolerated and one that sticks is reported.
 */
#include "soak/inspector.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "game/core/lookups.h"
#include "game/skills/binder.h"
#include "game/views/actor_parts.h"

namespace tarsk::soak {
namespace {

constexpr float kArenaRadius = 24;
constexpr float kLongestDrag = 4;
constexpr float kLongestStun = 10;
constexpr float kLongestStrike = 20;
constexpr float kLongestThrow = 3;
constexpr float kLongestMatch = 65;
// In real seconds, as time may stand still on such a screen.
constexpr double kLongestWaitForAButton = 8;

// A NaN or an infinity in one term carries into the sum, and opposite infinities give NaN, so one
// test covers all three.
bool IsFinite(const Vec3& v) { return std::isfinite(v.x + v.y + v.z); }

}  // namespace

Inspector::Inspector(Playtest& game)
    : game_(game), ledger_(game), lastWayOn_(Service<Clock>().unscaledTime()) {
  holder_.entity().AddAnyGameStartListener(this);
  holder_.entity().AddAnyGameEndListener(this);
}

void Inspector::Inspect() {
  // Comes first, so that an error in the log is reported before whatever follows from it.
  InspectLog();
  if (ends_ > starts_) Fail("a match ended twice");
  // One more start than ends is a match in progress, while 2 starts against 0 ends is a failure.
  if (starts_ > ends_ + 1) Fail("a match began during another");
  Limit("one match", 0, isMatchOn(), kLongestMatch);
  InspectScreens();
  ledger_.Audit();

  if (!IsFinite(Camera::Main()->object().position())) Fail("the camera's position is no number");
  for (const GameEntity& fighter : World().game().GetEntities(GameMatcher::Actor())) {
    InspectFighter(fighter);
  }
  // Drops the times kept for fighters and leaves those under id 0, which belong to the game as a
  // whole. Nothing then carries over to a fighter with the same id in the next match.
  if (!isMatchOn())
    std::erase_if(heldFor_, [](const auto& each) { return each.first.second != 0; });
}

void Inspector::InspectLog() {
  for (const std::string& line : game_.Errors()) Fail("an error was logged: " + line);
  for (const std::string& line : game_.log.warnings) Fail("a warning was logged: " + line);
  game_.log.errors.clear();
  game_.log.messages.clear();
}

void Inspector::InspectScreens() {
  const bool showsLobby = game_.Shows("Lobby") && !game_.Shows("Login");
  if (showsLobby && isMatchOn()) Fail("the lobby is shown during a match");
  Limit("the lobby without the player's fighter", 0, showsLobby && !FindPlayer(), 1);
  Limit("an opponent outside a match", 0,
        !isMatchOn() && World().game().GetEntities(GameMatcher::Actor()).size() > 1, 1);

  const double now = Service<Clock>().unscaledTime();
  // While buttons are found, the search runs about once a second. After a search without result,
  // each inspection looks again until the wait is over.
  if (now - lastWayOn_ < 1) return;
  if (!game_.ReachableButtons().empty()) lastWayOn_ = now;
  if (now - lastWayOn_ > kLongestWaitForAButton) Fail("no button leads on from this screen");
}

void Inspector::InspectFighter(const GameEntity& fighter) {
  const int id = fighter.actorId().id;
  const SceneObject& body = *fighter.actor().gameObject;
  const Vec3 at = body.position();
  if (!IsFinite(at + body.forward() + fighter.position().value + fighter.health().value)) {
    Fail(fmt::format("{} has a value that is no number", body.name));
  }
  const bool alive = IsAlive(fighter);
  const bool isOutside = glm::length(Flattened(at)) > kArenaRadius || std::abs(at.y) > 0.5f;
  // One that is dragged along the wall may be inside it until it is let go.
  Limit("outside the arena", id, alive && isOutside && !fighter.hasBeHooked(), 0.3f);
  Limit("hooked", id, fighter.hasBeHooked(), kLongestDrag);
  Limit("stunned", id, alive && IsStuck(fighter), kLongestStun);
  Limit("striking", id, alive && fighter.hasMeleeAttackStatus(), kLongestStrike);
  const bool ownsHook =
      fighter.actor().actorConfig->componentsDic.contains(ActorComponentType::Hook);
  Limit("without its hook", id, alive && ownsHook && !fighter.isHookCapacity(), kLongestDrag);
  // A throw that never ends would refuse every later one without a word.
  const CutSceneCustomBinder* thrown = AbilityTimeline(fighter, ActorAbility::NormalShoot);
  Limit("throwing", id, thrown && thrown->isActive(), kLongestThrow);
}

void Inspector::Limit(std::string_view state, int actorId, bool holds, float seconds) {
  // The key holds a view of the state's name, not a copy, so callers must pass text that lives on,
  // as the literals above do.
  float& held = heldFor_[{state, actorId}];
  // A single frame in which the state does not hold starts the count at 0 again.
  held = holds ? held + DeltaTime() : 0;
  if (held <= seconds) return;
  const GameEntity* actor = FindActor(actorId);
  const std::string who = actor ? actor->actor().gameObject->name + " " : "";
  Fail(fmt::format("{}{} for over {} s", who, state, seconds));
}

}  // namespace tarsk::soak
