#pragma once

#include "core/combat/player_status_effect_type.h"
#include "engine/platform/math.h"

namespace game {

// One running damage over time. Enemies use only the first three fields.
struct ActiveDotEffect {
    float DotDamage = 0;
    float DurationLeft = 0;  // seconds
    float TickTimer = 0;     // seconds to the next tick
    PlayerStatusEffectType StatusEffect = PlayerStatusEffectType::None;
    float HealReductionPercent = 0;  // 0..100
    bool HasPoisonPalette = false;
    engine::Vector4 PoisonColor{0, 0, 0, 0};
    engine::Vector4 PoisonDeepColor{0, 0, 0, 0};
};

}  // namespace game
