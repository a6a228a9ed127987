/*
 * Settles each damage record in one pass: it finds a living target, changes its health within
 * bounds, refreshes the bar and, when health reaches zero, marks the target dead and credits the
 * source. The change that was really made is written back into the record. A second system counts
 * the seconds since a bullet's last hit and wipes the mark when they run out.
 */
#include "game/battle/damage/damage_system.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/base/application.h"
#include "engine/base/clock.h"
#include "game/core/events/event_util.h"
#include "game/core/profile/module_manager.h"
#include "game/core/sound_util.h"
#include "game/views/actor_parts.h"
#include "game/views/actor_view.h"
#include "game/views/floating_text/shoot_text_pro_controller.h"

namespace tarsk {
namespace {

constexpr float kDeathFade = 0.2f;
constexpr float kBulletMarkSeconds = 5;

// Health of exactly 0 passes the first test, so it is the living flag that keeps a dead actor from
// being hit or healed again. An actor without that flag counts as living.
GameEntity* FindLivingTarget(const DamageComponent& damage) {
  GameEntity* target = FindActor(damage.targetActorId);
  if (!target || !target->hasHealth() || target->health().value < 0) return nullptr;
  return target->hasActorAlive() && !target->actorAlive().isAlive ? nullptr : target;
}

// Answers the change, which takes no more than there is and heals no more than is missing.
float ApplyToHealth(DamageComponent& damage, HealthComponent& health) {
  // With health 30 of 100, damage 50 is cut to 30 and the change is -30. With health 80 of 100,
  // damage -50 would give +50, but only 20 is missing, so the change is +20.
  const float change =
      std::min(-std::min(damage.damageValue, health.value), health.max - health.value);
  damage.hpChange = damage.tureValue = change;
  health.value = std::max(health.value + change, 0.0f);
  return change;
}

void LetPlayerFeelIt() {
  SoundUtil::Play(&SoundUtil::sfxBattleHurt);
  if (Profile().GetSetData(EmSet::Shake) != 0) Service<Application>().vibrate();
}

void ShowChange(const GameEntity& target, float change) {
  const ActorView* body = FindActorView(target);
  if (!body || !body->shootTextProController) return;
  ShootTextProController& texts = *body->shootTextProController;
  texts.textAnimationType = change < 0 ? TextAnimationType::Burst : TextAnimationType::Normal;
  texts.textMoveType = change < 0 ? TextMoveType::Up : TextMoveType::Down;
  // The format prints a plus sign too, so heals and losses can be told apart by the text alone.
  texts.CreatShootText(fmt::format("{:+}", change), nullptr);
}

}  // namespace

DamageSystem::DamageSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::Damage().AddedOrRemoved()}) {}

void DamageSystem::Execute(EntitySpan<GameEntity> records) {
  for (GameEntity& record : records) {
    GameEntity* target = FindLivingTarget(record.damage());
    if (!target) continue;
    GameEntity* source = FindActor(record.damage().sourceActorId);
    const bool byPlayer = source && source->isPlayer();

    const float change = ApplyToHealth(record.damage(), target->health());
    ShowHealth(*target, true);
    if (change < 0 && target->isPlayer()) LetPlayerFeelIt();
    if (change < 0 && byPlayer) SoundUtil::Play(&SoundUtil::sfxBattleHit);

    // An exact comparison works here, because a deadly loss equals the health that was left and
    // the two cancel to zero.
    if (target->health().value == 0) {
      Kill(*target, byPlayer);
      // With no source there is nobody to credit, and the number over the body is left out as
      // well.
      if (!source) continue;
      Credit(*source, *target);
    }
    if (change != 0 && (byPlayer || target->isPlayer())) ShowChange(*target, change);
  }
}

void DamageSystem::Kill(GameEntity& victim, bool byPlayer) {
  if (victim.hasActor()) {
    if (victim.actor().animator) victim.actor().animator->CrossFade("Die", kDeathFade);
    SetShown(victim.actor().projector, false);
  }
  // ActorDeadSystem watches this component, so replacing it is what gets the body tidied away.
  victim.ReplaceActorAlive(false);
  if (!byPlayer) return;
  SoundUtil::Play(&SoundUtil::sfxBattleRecover);
  // The flag is read and set in one step, so only the player's first kill asks for the guide.
  if (!std::exchange(guideFlag, true)) RequestGuide(GuideType::killEnemy);
}

// A boss grows by all the health that its victim ever had.
void DamageSystem::Credit(GameEntity& killer, const GameEntity& victim) {
  if (killer.hasHealth() && killer.hasActor() && killer.actor().actorConfig->isBoss) {
    // Both the maximum and the current health grow: a boss at 400 of 500 that kills an actor with
    // a maximum of 200 goes on with 600 of 700.
    const float gain = victim.health().max;
    killer.ReplaceHealth(killer.health().max + gain, killer.health().value + gain);
    ShowHealth(killer, true);
  }
  if (game().hasGameRoundRecord()) {
    auto& records = game().gameRoundRecord().gameRoundRecordList;
    if (ActorRoundData* record = records.Find(killer.actorId().id)) ++record->actorKill;
    game().ReplaceGameRoundRecord(records);
  }
  EventUtil::DispatchEvent(EmEvent::UPDATEKILLLISTINGAMEVIEW,
                           Vec2(killer.actorId().id, victim.actorId().id));
}

void DamageLockSystem::Execute() {
  for (GameEntity& actor : game().GetEntities(GameMatcher::DamageLock())) {
    DamageLockComponent& mark = actor.damageLock();
    // Melee marks do not age here, and a mark without points has nothing to lose. BulletView's
    // hits put the time back to 0, so the five seconds run from the latest one.
    if (mark.locktype != DamageLockType::shoot || mark.DamageLockPointCount == 0) continue;
    mark.shootDamageTimeCount += DeltaTime();
    if (mark.shootDamageTimeCount < kBulletMarkSeconds) continue;
    mark.DamageLockPointCount = 0;
    mark.lockedFlag = false;
  }
}

}  // namespace tarsk
