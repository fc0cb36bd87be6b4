/*
 * Each constant is computed at compile time by passing a name literal to engine::StateNameToId, so
 * reading one costs no hashing at run time and no table has to be filled at start-up. Callers read
 * the static members directly; there is no instance, no changing state and no order of calls. The
 * literal decides the id, not the field's own name, and the two often differ: renaming a field
 * leaves its id alone, while editing a literal, even in case, asks the animator for another name.
 * Nothing here checks that a controller has a state of that name.
 */
#pragma once

#include <cstdint>

#include "engine/anim/state_name_hash.h"

namespace game {

// Ids of the state and parameter names of the heroes', enemies' and bosses' animation controllers, so
// animators play, cross-fade, test and set by id. Names are case-sensitive and kept exactly; fields naming
// the same state hold the same id.
class AnimationLibHash {
public:
    AnimationLibHash() = delete;

    // Hero names shared by all heroes or used by default: the movement blend and attack-speed float
    // parameters, then states.
    static constexpr int32_t Vel = engine::StateNameToId("vel");
    // The literal is all lower case, unlike the field; "AttackSpeed" would be a different
    // parameter name.
    static constexpr int32_t AttackSpeed = engine::StateNameToId("attackspeed");
    // Equal to BossLionAnt_Idle, which hashes the same literal. The hero families' idles have
    // literals of their own, such as "Hero_Bow_Idle", so this id does not stand for them.
    static constexpr int32_t Idle = engine::StateNameToId("Idle");
    static constexpr int32_t StartSleep = engine::StateNameToId("StartSleep");
    static constexpr int32_t SleepIdle = engine::StateNameToId("SleepIdle");
    static constexpr int32_t Dead = engine::StateNameToId("Dead");
    // "Die" and "Dead" are separate names. Die, EnemyNormal_Die and BossKingSlime_Die hold one and
    // the same id, so two of them as case labels in one switch would not compile.
    static constexpr int32_t Die = engine::StateNameToId("Die");
    static constexpr int32_t Revive = engine::StateNameToId("Revive");
    static constexpr int32_t Movement_NoRoot = engine::StateNameToId("Movement_NoRoot");
    static constexpr int32_t DefaultShoot_execute = engine::StateNameToId("DefaultShoot_execute");
    static constexpr int32_t DefaultShoot_recover = engine::StateNameToId("DefaultShoot_recover");
    static constexpr int32_t MultipleShoot_execute = engine::StateNameToId("MultipleShoot_execute");
    static constexpr int32_t anim_hero_multi_bow_shoot_loop =
        engine::StateNameToId("anim_hero_multi_bow_shoot_loop");
    static constexpr int32_t MultipleShoot_recover = engine::StateNameToId("MultipleShoot_recover");
    // An identifier cannot start with a digit, so the field puts 360 after Shoot while the literal
    // keeps it in front.
    static constexpr int32_t Shoot360_execute = engine::StateNameToId("360Shoot_execute");
    static constexpr int32_t Shoot360_recover = engine::StateNameToId("360Shoot_recover");
    // The execute and recover names of this pair have different prefixes, "Rainbow" and
    // "RainbowAtk", so neither can be formed from the other by swapping the suffix.
    static constexpr int32_t Rainbow_Execute = engine::StateNameToId("Rainbow_Execute");
    static constexpr int32_t RainbowAtk_Recover = engine::StateNameToId("RainbowAtk_Recover");

    // Per hero family.
    static constexpr int32_t HeroSamuraiIdle = engine::StateNameToId("Hero_Samurai_Idle");
    static constexpr int32_t HeroSamuraiSlashLeft = engine::StateNameToId("Hero_Samurai_Slash_Left");
    static constexpr int32_t HeroSamuraiSlashRight = engine::StateNameToId("Hero_Samurai_Slash_Right");
    static constexpr int32_t HeroSamuraiEngetsu = engine::StateNameToId("Hero_Samurai_Engetsu");
    static constexpr int32_t HeroSamuraiIssen = engine::StateNameToId("Hero_Samurai_Issen");
    static constexpr int32_t HeroBowIdle = engine::StateNameToId("Hero_Bow_Idle");
    static constexpr int32_t HeroBowAttack = engine::StateNameToId("Hero_Bow_Attack");
    static constexpr int32_t HeroBowLevelUp = engine::StateNameToId("Hero_Bow_LevelUp");
    // The gunner literals mix prefixes: idle, twin shot, bullet rain and level-up start with
    // "Gunner_", the attacks and the bullet spin with "Hero_Gunner_".
    static constexpr int32_t GunnerIdle = engine::StateNameToId("Gunner_Idle");
    static constexpr int32_t GunnerAttackRight = engine::StateNameToId("Hero_Gunner_Attack_Right");
    static constexpr int32_t GunnerAttackLeft = engine::StateNameToId("Hero_Gunner_Attack_Left");
    static constexpr int32_t GunnerTwinShot = engine::StateNameToId("Gunner_TwinShot");
    static constexpr int32_t GunnerBulletRain = engine::StateNameToId("Gunner_BulletRain");
    // The first of three bullet spin names: the literal ends in "_Start", which the field name
    // drops, and the Loop and End fields follow.
    static constexpr int32_t GunnerBulletSpin = engine::StateNameToId("Hero_Gunner_Skill3_Bullet_Spin_Start");
    static constexpr int32_t GunnerBulletSpinLoop =
        engine::StateNameToId("Hero_Gunner_Skill3_Bullet_Spin_Loop");
    static constexpr int32_t GunnerBulletSpinEnd =
        engine::StateNameToId("Hero_Gunner_Skill3_Bullet_Spin_End");
    // Not the same state as GunnerBulletSpinLoop: this literal is the bare "Spin_Loop", without a
    // hero prefix.
    static constexpr int32_t GunnerSpinLoop = engine::StateNameToId("Spin_Loop");
    static constexpr int32_t GunnerLevelUp = engine::StateNameToId("Gunner_LevelUp");
    static constexpr int32_t QiMasterIdle = engine::StateNameToId("QiMaster_Idle");
    static constexpr int32_t QiMasterAttackLeft = engine::StateNameToId("QiMaster_Attack_Left");
    static constexpr int32_t QiMasterAttackRight = engine::StateNameToId("QiMaster_Attack_Right");
    static constexpr int32_t QiMasterLevelUp = engine::StateNameToId("QiMaster_LevelUp");
    static constexpr int32_t HeroScarfIdle = engine::StateNameToId("Hero_Scarf_Idle");
    // Note the lower-case "bow_shoot" between capitalised parts; the case has to stay as it is for
    // the id to match.
    static constexpr int32_t HeroScarfAttackExecute = engine::StateNameToId("Hero_Scarf_bow_shoot_Execute");
    static constexpr int32_t HeroScarfAttackRecover = engine::StateNameToId("Hero_Scarf_bow_shoot_Recover");
    static constexpr int32_t HeroMageIdle = engine::StateNameToId("Hero_Mage_Idle");
    static constexpr int32_t HeroMageAttack = engine::StateNameToId("Hero_Mage_Attack");
    static constexpr int32_t HeroMageSkill = engine::StateNameToId("Hero_Mage_Execute_Skill");
    static constexpr int32_t HeroMageLevelUp = engine::StateNameToId("Hero_Mage_LevelUp");
    static constexpr int32_t HeroWindyIdle = engine::StateNameToId("Hero_Windy_Idle");
    static constexpr int32_t HeroWindyAttack = engine::StateNameToId("Hero_Windy_Attack");
    static constexpr int32_t HeroWindySkill = engine::StateNameToId("Hero_Windy_Skill1");
    static constexpr int32_t HeroWindyLevelUp = engine::StateNameToId("Hero_Windy_LevelUp");
    static constexpr int32_t HeroThundercallerIdle = engine::StateNameToId("Hero_Thundercaller_Idle");
    static constexpr int32_t HeroThundercallerAttack = engine::StateNameToId("Hero_Thundercaller_Attack");
    static constexpr int32_t HeroThundercallerLevelUp = engine::StateNameToId("Hero_Thundercaller_LevelUp");
    static constexpr int32_t HeroNinjaIdle = engine::StateNameToId("Hero_Ninja_Idle");
    static constexpr int32_t HeroNinjaAttack = engine::StateNameToId("Hero_Ninja_Attack");
    static constexpr int32_t HeroNinjaLevelUp = engine::StateNameToId("Hero_Ninja_LevelUp");

    // Common enemies.
    static constexpr int32_t EnemyNormal_TakeDamage = engine::StateNameToId("Take Damage");
    static constexpr int32_t EnemyNormal_Die = engine::StateNameToId("Die");
    // BossKingSlime_Attack and BossLionAnt_Attack hash this literal too, so the id tells which
    // state is meant, not which enemy is playing it.
    static constexpr int32_t EnemyNormal_Attack = engine::StateNameToId("Attack");
    static constexpr int32_t EnemyNormal_Movement = engine::StateNameToId("Movement");

    // The king slime boss.
    static constexpr int32_t BossKingSlime_TakeDamage = engine::StateNameToId("Take Damage");
    // The four king slime literals repeat those of the common enemies, so each id equals its
    // EnemyNormal counterpart. With separate fields, a name can change for one controller without
    // touching the other.
    static constexpr int32_t BossKingSlime_Die = engine::StateNameToId("Die");
    static constexpr int32_t BossKingSlime_Attack = engine::StateNameToId("Attack");
    static constexpr int32_t BossKingSlime_Movement = engine::StateNameToId("Movement");

    // The lion ant boss.
    static constexpr int32_t BossLionAnt_Idle = engine::StateNameToId("Idle");
    // The literals turn the word order round: MoveStart is "StartMove" and MoveEnd is "StopMove".
    // The loop between them is plain "Move", not the "Movement" of the other enemies.
    static constexpr int32_t BossLionAnt_MoveStart = engine::StateNameToId("StartMove");
    static constexpr int32_t BossLionAnt_MoveLoop = engine::StateNameToId("Move");
    static constexpr int32_t BossLionAnt_MoveEnd = engine::StateNameToId("StopMove");
    static constexpr int32_t BossLionAnt_Attack = engine::StateNameToId("Attack");
    static constexpr int32_t BossLionAnt_SkillStart = engine::StateNameToId("EN_M02_BossLionAnt_Skill_Start");
    static constexpr int32_t BossLionAnt_SkillExecute =
        engine::StateNameToId("EN_M02_BossLionAnt_Skill_Execute");
};

}  // namespace game
