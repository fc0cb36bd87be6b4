/*
 * Raises energy tier costs below 1 to 1 in place: 0 or -3 becomes 1, while 5 stays 5.
 */
#include "config/economy/heart_config_so.h"

#include "engine/platform/log.h"

namespace game {

void HeartConfigSO::RejectUnpayableTierCosts() {
    for (size_t index = 0; index < EnergyMultiplierTiers.size(); ++index) {
        EnergyMultiplierTier& tier = EnergyMultiplierTiers[index];
        if (tier.EnergyCost >= 1) continue;
        // Logged before the assignment so the message shows the authored cost.
        engine::Log::Error("HeartConfigSO: energy tier {} costs {}; read as 1", index, tier.EnergyCost);
        tier.EnergyCost = 1;
    }
}

}  // namespace game
