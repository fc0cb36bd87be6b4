#pragma once

#include <string_view>

#include "core/combat/damage_source.h"
#include "engine/platform/math.h"
#include "hero/projectiles/kazekiri_projectile.h"

namespace game {

class BaseEnemyControl;

// One shot handed to HeroBaseLogic::LaunchProjectile; the hero adds speed, knockback, his own position
// and his hit feedback. Written with designated initialisers, so every flag reads by name at the call.
struct ProjectileLaunch {
    KazekiriProjectile* prefab = nullptr;
    // The pool the shot is taken from and returns to; read during the call only.
    std::string_view poolKey{};
    engine::Vector3 position{0.0f};
    engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    float damage = 0;
    int maxTargets = 1;
    float maxRange = 0;
    bool isCritical = false;
    KazekiriProjectile::HitCallback hitCallback{};
    BaseEnemyControl* assignedTarget = nullptr;
    KazekiriProjectile::TargetFilter canHitTarget{};
    bool returnOnRejectedEnemy = false;
    DamageSource damageSource = DamageSource::HeroBasicAttack;
    float visualScale = 1;
};

}  // namespace game
