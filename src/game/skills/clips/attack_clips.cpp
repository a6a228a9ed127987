/*
 * Holds the clips through which a timeline strikes, throws, shoots and animates. They do their
 * work in Enter, so they act when the playhead reaches them and not on later updates. Damage,
 * hooks and bullets are not resolved here: the clips create entities that carry the figures.
 * RegisterAttackClips makes these file-local classes available by name.
 */
#include "engine/animation/animator.h"
#include "engine/base/codecs.h"
#include "game/core/lookups.h"
#include "game/core/sound_util.h"
#include "game/skills/actor_clip.h"
#include "game/skills/clips/clips.h"
#include "game/views/actor_parts.h"
#include "game/views/melee_reach.h"

namespace tarsk {
namespace {

// The moment of a strike at which everyone else in reach is hurt and knocked back.
class WeapenDamageFrame : public AGEClipBase {
  void Enter(GameEntity& attacker) override {
    if (attacker.isPlayer()) SoundUtil::Play(&SoundUtil::sfxBattleHack);
    // A bound entity may still be dead, as OnEnter checks just that it exists. The sound above
    // plays either way.
    if (!IsAlive(attacker)) return;
    for (const auto& target : reach_.Targets(attacker, *actor())) Strike(attacker, *target);
  }

  // Pushes the target straight away from the attacker and records the damage as a new entity with
  // both ids. With meleeDamage 10 and a bonus of 2, that entity carries 12.
  static void Strike(const GameEntity& attacker, GameEntity& target) {
    const ActorAttribute& attribute = attacker.actor().actorConfig->attribute;
    const Vec3 away = Normalized(target.position().value - attacker.position().value);
    const float damage =
        attribute.meleeDamage + AttributeBonus(attacker, AttributeEnum::meleeDamage);
    target.ReplaceExtraPlayerMove(away, attribute.meleeBackTimeCount, attribute.meleeBackAttri);
    World().game().CreateEntity().AddDamage(attacker.actorId().id, target.actorId().id, damage, 0,
                                            0);
  }

  MeleeReach reach_;
};

// The moment of a throw at which the hook leaves the hand. It uses up an opponent's aim.
class RealShootOutClip : public AGEClipBase {
  void Enter(GameEntity& thrower) override {
    if (!IsAlive(thrower)) return;
    Vec3 direction = actor()->forward();
    if (thrower.hasAIShootAiming()) {
      const Vec3 aim = thrower.aIShootAiming().targeVector;
      // The aim gives x and z, while y stays that of the body's facing: facing (0, 0.1, 1) with
      // aim (3, 5, 4) gives (3, 0.1, 4).
      direction = {aim.x, direction.y, aim.z};
      // Without this, the next throw would reuse the old aim.
      thrower.RemoveAIShootAiming();
    }
    if (thrower.isPlayer() && thrower.hasAttributeEnhance()) {
      SoundUtil::Play(&SoundUtil::sfxBattleThrow);
    }

    const ActorAttribute& base = thrower.actor().actorConfig->attribute;
    const auto bonus = [&](AttributeEnum attribute) { return AttributeBonus(thrower, attribute); };
    // The hook's figures are the configured base plus the thrower's bonus: hookLength 8 with a
    // bonus of 1.5 gives 9.5.
    World().game().CreateEntity().AddShootHook(
        thrower.actorId().id, direction,
        static_cast<float>(base.hookLength) + bonus(AttributeEnum::hookLength),
        base.hookVelocity + bonus(AttributeEnum::hookVelocity),
        base.hookDamage + bonus(AttributeEnum::hookDamage),
        base.hookScale + bonus(AttributeEnum::hookScale));
  }
};

class BulletTrigger : public AGETickClipBase {
 public:
  void DeclareFields(Fields& f) override {
    f("bulletPath", bulletPath)("prefabName", prefabName)("velocity", velocity);
    AGETickClipBase::DeclareFields(f("duration", duration)("isPenetration", isPenetration));
  }

  std::string bulletPath;
  std::string prefabName;
  float velocity = 0;
  float duration = 0;
  bool isPenetration = false;
  Handle<GameEntity> bulletEntity;

 private:
  void Enter(GameEntity& shooter) override {
    // The bullet starts at the bullet point but flies along the body's facing, so turning the
    // point alone does not change its direction.
    const Vec3 start = shooter.actor().bulletPoint->position();
    bulletEntity = &World().game().CreateEntity();
    bulletEntity->AddBullet(bulletPath, prefabName, nullptr, start, actor()->forward(), velocity,
                            duration, 0, isPenetration, false);
  }
};

// An animator has one layer, so `layer` has nothing to choose from.
class AnimCrossFade : public AGETickClipBase {
 public:
  void DeclareFields(Fields& f) override {
    f("animationStateName", animationStateName)("layer", layer)("crossFadeTime", crossFadeTime);
    AGETickClipBase::DeclareFields(f);
  }

  std::string animationStateName;
  int layer = 0;
  float crossFadeTime = 0;

 private:
  void Enter(GameEntity& entity) override {
    // An entity without an actor, or an actor without an animator, skips the fade.
    Animator* animator = entity.hasActor() ? entity.actor().animator.get() : nullptr;
    if (animator && IsAlive(entity)) {
      animator->CrossFadeInFixedTime(animationStateName, crossFadeTime);
    }
  }
};

}  // namespace

void RegisterAttackClips(TypeRegistry& types) {
  types.Add<AnimCrossFade>("AnimCrossFade");
  types.Add<BulletTrigger>("BulletTrigger");
  types.Add<RealShootOutClip>("RealShootOutClip");
  types.Add<WeapenDamageFrame>("WeapenDamageFrame");
}

}  // namespace tarsk
