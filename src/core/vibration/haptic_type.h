#pragma once

#include <cstdint>

namespace game {

// The named haptic effects.
enum class HapticType : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
    VerySoftImpact = 10,
};

// How an effect is played: once, as a pulse train, or as a head and a tail pulse.
enum class HapticStyle : int32_t {
    Single = 0,
    Continuous = 1,
    HeadAndTail = 2,
};

}  // namespace game
