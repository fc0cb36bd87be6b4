#pragma once

#include <functional>
#include <memory>

#include "config/economy/heart_config_so.h"
#include "core/mono_singleton.h"
#include "core/time/energy_system_rules.h"

namespace game {

// The energy system.
class HeartSystem : public MonoSingleton<HeartSystem> {
public:
    static constexpr int kDefaultHardCap = EnergySystemRules::DefaultEnergyHardCap;

    std::shared_ptr<HeartConfigSO> HeartConfig;
    // Extra recovery cap of an active energy pass; a negative value adds nothing.
    int EnergyPassBonus = 0;

    // Told how much energy a grant actually added.
    static inline std::function<void(int)> OnEnergyReceivedAction;

    // The base recovery cap plus the pass bonus.
    int RecoveryCap() const;
    // 999 without a configuration; otherwise the larger of the configured cap and the recovery cap.
    int EnergyHardCap() const;
};

}  // namespace game
