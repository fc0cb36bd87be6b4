#pragma once

#include "core/combat/damage_source.h"
#include "core/combat/player_status_effect_type.h"
#include "engine/platform/math.h"

namespace game {

// One hit, passed by copy from whoever deals it to whoever takes it. Every field at zero is a plain hit
// of 0 damage from Unknown with no status effect.
struct DamageInfo {
    float Damage = 0;
    float KnockbackDistance = 0;
    engine::Vector3 AttackerPosition{0, 0, 0};
    float DotDamage = 0;    // per damage-over-time tick
    float DotDuration = 0;  // seconds of a plain damage over time
    bool IsCritical = false;
    DamageSource Source = DamageSource::Unknown;
    PlayerStatusEffectType StatusEffect = PlayerStatusEffectType::None;
    float StatusDuration = 0;               // seconds; 0 or less takes DotDuration
    float AttackSpeedReductionPercent = 0;  // of Frozen
    float HealReductionPercent = 0;         // while the effect lasts
    bool HasPoisonPalette = false;          // the two colours below are set
    engine::Vector4 PoisonColor{0, 0, 0, 0};
    engine::Vector4 PoisonDeepColor{0, 0, 0, 0};

    // How long the status effect lasts.
    float EffectiveStatusDuration() const { return StatusDuration > 0 ? StatusDuration : DotDuration; }

    bool operator==(const DamageInfo&) const = default;
};

}  // namespace game
