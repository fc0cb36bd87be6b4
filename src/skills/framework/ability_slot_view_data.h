#pragma once

#include <string>

#include "config/sprite.h"

namespace game {

// What the ability bar shows of one skill instance.
struct AbilitySlotViewData {
    Sprite Icon;
    float CooldownPercent = 0;
    // Seconds of cooldown left; 0 when ready.
    float CooldownRemaining = 0;
    float ActivePercent = 0;
    bool IsActive = false;
    bool IsReady = false;
    bool HasAbility = false;
    std::string AbilityName;
};

}  // namespace game
