#pragma once

#include "core/combat/damage_info.h"
#include "enemies/ranged/enemy_ranged_bot.h"

namespace game {

// Ranged enemies whose shots carry no status.
class EnemyNormalBonemage final : public EnemyRangedBot {};
class EnemyNormalBug final : public EnemyRangedBot {};
class EnemyNormalCrabCannon final : public EnemyRangedBot {};
class EnemyNormalHorning final : public EnemyRangedBot {};
class EnemyNormalMagicStone final : public EnemyRangedBot {};
class EnemyNormalNightprowler final : public EnemyRangedBot {};
class EnemyNormalSoulwing final : public EnemyRangedBot {};

// Ranged enemies whose shots carry the configured attack status effect (none without one).
class EnemyConfiguredStatusRangedBot : public EnemyRangedBot {
public:
    DamageInfo StatusPayload() const override;
};

class EnemyNormalIceWolf final : public EnemyConfiguredStatusRangedBot {};
class EnemyNormalJungleMask final : public EnemyConfiguredStatusRangedBot {};
class EnemyEliteSuccubus final : public EnemyConfiguredStatusRangedBot {};

// Also dodges part of the hero's basic attacks.
class EnemyNormalVespa final : public EnemyConfiguredStatusRangedBot {
public:
    float basicAttackDodgeChance = 25;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        EnemyRangedBot::Describe(v, self);
        v.Member("basicAttackDodgeChance", self.basicAttackDodgeChance);
    }

    bool ShouldDodgeBasicAttack() const;
    void TakeDamage(DamageInfo info) override;
};

// A ranged enemy whose shots may set the hero burning, with a cut to his healing.
class EnemyBurningRangedBot : public EnemyRangedBot {
public:
    float dotDamagePerSecond = 1;
    float dotDuration = 2;
    float healReductionPercent = 50;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        EnemyRangedBot::Describe(v, self);
        v.Member("dotDamagePerSecond", self.dotDamagePerSecond);
        v.Member("dotDuration", self.dotDuration);
        v.Member("healReductionPercent", self.healReductionPercent);
    }

    DamageInfo StatusPayload() const override;

protected:
    virtual bool AppliesBurning() const { return true; }
};

// Burns only with applyBurning.
class EnemyNormalArcher final : public EnemyBurningRangedBot {
public:
    bool applyBurning = false;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        EnemyBurningRangedBot::Describe(v, self);
        v.Member("applyBurning", self.applyBurning);
    }

protected:
    bool AppliesBurning() const override { return applyBurning; }
};

class EnemyNormalMusketeer final : public EnemyBurningRangedBot {};

}  // namespace game
