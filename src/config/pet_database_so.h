#pragma once

#include <memory>

#include "config/economy/heart_config_so.h"
#include "config/sprite.h"

namespace game {

// The pet database; the pets feature fills in the rest.
struct PetDatabaseSO {
    Sprite FoodIcon;
    Sprite EggIcon;
    // The pets' rewarded-ad quotas.
    std::shared_ptr<HeartConfigSO> AdsQuotaConfig;
};

}  // namespace game
