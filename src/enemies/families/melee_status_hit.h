#pragma once

#include "config/color.h"
#include "core/combat/damage_info.h"
#include "engine/platform/math.h"

namespace game {

class BaseEnemyControl;

// Template fields of a freezing hit.
struct FrozenHitFields {
    float freezeDuration = 1;
    float attackSpeedReductionPercent = 30;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("freezeDuration", self.freezeDuration);
        v.Member("attackSpeedReductionPercent", self.attackSpeedReductionPercent);
    }
};

// Template fields of a hit that leaves damage over time.
struct DotHitFields {
    float dotDamagePerSecond = 1;
    float dotDuration = 2;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("dotDamagePerSecond", self.dotDamagePerSecond);
        v.Member("dotDuration", self.dotDuration);
    }
};

// A poison hit: damage over time with the screen colours it tints.
struct PoisonHitFields {
    DotHitFields dot;
    Color poisonColor{0.62f, 0.88f, 0.2f, 1};
    Color poisonDeepColor{0.16f, 0.4f, 0.07f, 1};

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        DotHitFields::Describe(v, self.dot);
        v.Member("poisonColor", self.poisonColor);
        v.Member("poisonDeepColor", self.poisonDeepColor);
    }
};

// The hits melee status hitters hand the hero: the enemy's current damage from EnemyAttack, the status
// fields of the kind and nothing else. Their configured attack status effect is not applied.
namespace MeleeStatusHit {

DamageInfo Frozen(float damage, const FrozenHitFields& fields, engine::Vector3 attackerPosition);
DamageInfo Poison(float damage, const PoisonHitFields& fields, engine::Vector3 attackerPosition);
// Wilted or Bleeding.
DamageInfo Dot(float damage, PlayerStatusEffectType effect, const DotHitFields& fields);

// Whether a status hitter may reach the hero now: a hero is registered and his death sequence is not
// running.
bool CanReachHero();
void HitHero(const DamageInfo& hit);

}  // namespace MeleeStatusHit

}  // namespace game
