#include "offers/energy/heart_system.h"

#include <algorithm>

namespace game {

int HeartSystem::RecoveryCap() const {
    int base = HeartConfig ? HeartConfig->MaxHeart : HeartConfigSO{}.MaxHeart;
    return EnergyPassBonus >= 0 ? base + EnergyPassBonus : base;
}

int HeartSystem::EnergyHardCap() const {
    if (!HeartConfig) return kDefaultHardCap;
    return std::max(HeartConfig->EnergyHardCap, RecoveryCap());
}

}  // namespace game
