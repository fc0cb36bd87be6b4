/*
 * Turns the game-feel settings into values ready for use: speed factor, screen-effect quality, fog
 * downscale and frost strength.
 */
#include "config/presentation/game_feel_config_so.h"

#include <algorithm>

#include "engine/platform/device_info.h"

namespace game {

float GameFeelConfigSO::GetSpeedMultiplier(GameSpeedOption speed) const {
    switch (speed) {
        case GameSpeedOption::X3:
            return SpeedX3Multiplier;
        case GameSpeedOption::X2:
            return SpeedX2Multiplier;
        default:
            return 1;
    }
}

bool GameFeelConfigSO::IsLowEndScreenEffects() const {
    switch (ScreenEffectQuality) {
        case ScreenEffectQualityMode::Low:
            return true;
        case ScreenEffectQualityMode::High:
            return false;
        default: {
            // Reached only when the quality is neither Low nor High. A memory size of 0 or less
            // doesn't count as low end.
            const int32_t megabytes = engine::DeviceInfo::SystemMemorySize();
            return megabytes > 0 && megabytes <= LowEndSystemMemoryMB;
        }
    }
}

int32_t GameFeelConfigSO::GetPoisonFogDownscale(bool lowEnd) const {
    return lowEnd ? PoisonFogDownscaleLow : PoisonFogDownscaleHigh;
}

float GameFeelConfigSO::GetFrostIntensity(float attackSpeedReductionPercent) const {
    if (attackSpeedReductionPercent <= 0) return 0;
    // Interpolates from the minimum to 1. With a minimum of 0.2 and full strength at 50 percent, a
    // reduction of 25 gives t = 0.5 and 0.2 + 0.8 × 0.5 = 0.6.
    const float t = std::clamp(attackSpeedReductionPercent / FrostFullIntensityReductionPercent, 0.0f, 1.0f);
    return FrostMinIntensity + (1 - FrostMinIntensity) * t;
}

}  // namespace game
