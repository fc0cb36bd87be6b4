#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/economy_type.h"

namespace game {

// The pickup an enemy drops, named by its asset, with the currency it grants.
struct EconomyControl {
    std::string name;
    EconomyType economyType = EconomyType::Gold;
};

// Drop templates by currency.
class EconomyDatabaseSO {
public:
    std::vector<std::shared_ptr<EconomyControl>> EconomyTemplates;

    void Initialize();
    // Builds the lookup first when it is empty; the key currencies fall back to the gold pickup.
    std::shared_ptr<EconomyControl> GetTemplate(EconomyType type);

private:
    std::map<EconomyType, std::shared_ptr<EconomyControl>> economyDict_;
    bool isInitialized_ = false;
};

}  // namespace game
