#pragma once

#include "engine/base/enum_names.h"

// Content and saved profiles refer to these members by name.
namespace tarsk {

// clang-format off
ENGINE_ENUM(AttributeEnum,
            speed = 1, health, meleeCheckRadius, meleeDamage, meleeSpeed, meleeCheckDistance,
            meleeCoolDown, hookLength, hookScale, hookVelocity, hookDamage);
ENGINE_ENUM(ActorAbility,
            Melee1, Melee2, Melee3, SpecialMelee, MeleeToShoot, NormalShoot, Charge2Shoot,
            Charge3Shoot, ShootToMelee, Dash, Teleport, AttackBack, GetStuck);
ENGINE_ENUM(ActorBuff, extralAttribute);
ENGINE_ENUM(ActorComponentType, StatusHud, Hook);
ENGINE_ENUM(EffectType, hitPowerball, addHealth, damageHit, death, hookFire, beHooked, melee);

// Also the hundreds digit of an item's id.
ENGINE_ENUM(EquipType, Charactor = 1, Melee, Shoot);
ENGINE_ENUM(ItemEnhanceType, normal, melee, shoot, charactor);
ENGINE_ENUM(AllItemsEnum, Role, Melee, Shoot, Normal);

ENGINE_ENUM(MovingStatus, Stop, Move, Dash, Sprint, None, Dizzy);
ENGINE_ENUM(NavemeshControlType, None, Move, Stop);
ENGINE_ENUM(ShootAnimationState, None, MoveForward, MoveBackward, MoveLeft, MoveRight);
ENGINE_ENUM(MeleeAttackStage,
            None, MeleeAttackStage1, MeleeAttackStage2, MeleeAttackStage3, MeleeSpecialStage,
            MeleeToShootStage);
ENGINE_ENUM(ShootChargeStage,
            None, ChargeStage1, ChargeStage2, ChargeStage3, SpecialShootStage, ShootToMeleeStage);
ENGINE_ENUM(BoomerangStatus, FlyingForward, FlyingBack, None);
ENGINE_ENUM(DamageLockType, shoot, melee);
// How far a hurt has run, and the side that it came from.
ENGINE_ENUM(HurtStates, None, HurtEnter, Hurting, HurtDone);
ENGINE_ENUM(HurtStatus, None, HurtForward, HurtBackward, HurtLeft, HurtRight);

ENGINE_ENUM(PointerMoveType, none, pointerDown, pointerUp, beginDrag, onDrag, onEndDrag, onCancel);
ENGINE_ENUM(TouchControlTypeEnum, none, click, slid, hold, release);

ENGINE_ENUM(GameStatues, GameBegin, GameEnd, GamePause);
ENGINE_ENUM(UItypeEn, ResultView, LobbyView, inGameView, guideView, pauseView, policy);
ENGINE_ENUM(AdvertisementType, None, GodEquipment, DoubleGold, RankDouble, OfflineReward, TimeCut);
ENGINE_ENUM(GuideType,
            gameStart, move, shootWeapon, meleeWeapon, getMeleePowerBall, getShootPowerBall,
            getCharactorPowerBall, getHealthPowerBall, narrowCircle, outLineProfitGet, getmoreGold,
            unlockItem, rankReward, tryToUseGodWeapon, weaponLevelUp, charactorLevelUp, killEnemy);

// The profile's values and its settings.
ENGINE_ENUM(EmRes,
            Gold = 1, Diamond, LogOutTime, Rank, RewardRank, Star, meleeWeaponId, hookWeaponId,
            chractorType, controlType, privatePolicy);
ENGINE_ENUM(EmSet, Sound = 1, Shake, Music, Control, UnloackFrame);

// A Prefab is a template of which loading makes an instance; an Asset is loaded as it is.
ENGINE_ENUM(AssetType, RawAssets, Prefab, Asset);
ENGINE_ENUM(AssetsGroup, UIAssets, OutOfBattleAssets, InBattleAssets, DynamicAssets, Count = 3);

ENGINE_ENUM(LogType, Message, Warn, Error);
// clang-format on

}  // namespace tarsk
