#include "config/economy_database.h"

namespace game {

void EconomyDatabaseSO::Initialize() {
    economyDict_.clear();
    for (const auto& pickup : EconomyTemplates)
        if (pickup) economyDict_.insert_or_assign(pickup->economyType, pickup);
    isInitialized_ = true;
}

std::shared_ptr<EconomyControl> EconomyDatabaseSO::GetTemplate(EconomyType type) {
    if (!isInitialized_ || economyDict_.empty()) Initialize();
    if (const auto found = economyDict_.find(type); found != economyDict_.end()) return found->second;
    if (type != EconomyType::SilverKey && type != EconomyType::GoldKey) return nullptr;
    const auto gold = economyDict_.find(EconomyType::Gold);
    return gold == economyDict_.end() ? nullptr : gold->second;
}

}  // namespace game
