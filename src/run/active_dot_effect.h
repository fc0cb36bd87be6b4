#pragma once

#include "engine/platform/math.h"

namespace game {

// Status effects a damage-over-time can carry.
enum class PlayerStatusEffectType : int32_t {
    None = 0,
    Frozen = 1,
    Bleeding = 2,
    Wilted = 3,
    Poison = 4,
    Burning = 5
};

// A running damage-over-time; its owner fills it in and ticks it once a second.
struct ActiveDotEffect {
    float DotDamage = 0;
    float DurationLeft = 0;
    // Seconds to the next tick; the owner starts it at 1.
    float TickTimer = 0;
    PlayerStatusEffectType StatusEffect = PlayerStatusEffectType::None;
    // Share of healing suppressed while the effect lasts, 0 to 100.
    float HealReductionPercent = 0;
    // PoisonColor and PoisonDeepColor are set.
    bool HasPoisonPalette = false;
    engine::Vector4 PoisonColor{0};
    engine::Vector4 PoisonDeepColor{0};
};

}  // namespace game
