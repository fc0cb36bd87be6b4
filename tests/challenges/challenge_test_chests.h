#pragma once

#include <memory>

#include "config/config_holder.h"
#include "config/economy/chest_config_so.h"

namespace game::testing {

// The challenge tests' chests: silver always drops 7 rubies, gold has no drops (it cannot open).
inline void InstallRubyAndLockedChests(ConfigHolder& holder) {
    holder.ChestConfigSO = std::make_shared<ChestConfigSO>();
    ChestTypeConfig silver;
    silver.KeyType = KeyType::Silver;
    silver.RubyMin = 7;
    silver.RubyMax = 7;
    silver.Drops = {{ChestDropKind::Ruby, RarityType::Common, 1}};
    ChestTypeConfig gold;
    gold.KeyType = KeyType::Gold;
    holder.ChestConfigSO->ChestTypes = {silver, gold};
}

}  // namespace game::testing
