#pragma once

#include <memory>

#include "config/economy/heart_config_so.h"
#include "config/sprite.h"

namespace game {

// The pet database; the pets feature fills in the rest.
struct PetDatabaseSO {
    Sprite FoodIcon;
    Sprite EggIcon;
    // Eggs one single summon costs; a cost below 1 counts as 1.
    int EggSingleCost = 1;
    // The pets' rewarded-ad quotas.
    std::shared_ptr<HeartConfigSO> AdsQuotaConfig;
};

}  // namespace game
