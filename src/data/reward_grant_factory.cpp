/*
 * Finds a currency module by the balance it feeds instead of its reward type, taking the first
 * match.
 */
#include "data/reward_grant_factory.h"

namespace game {

bool RewardGrantFactory::TryGetCurrency(ResourceTypes resourceType,
                                        std::shared_ptr<CurrencyGrantLogicBase>& currency) {
    for (const auto& [rewardType, module] : GetRegisteredModules()) {
        // The cast yields null for modules that handle no currency, which skips them.
        auto candidate = std::dynamic_pointer_cast<CurrencyGrantLogicBase>(module);
        if (candidate && candidate->ResourceType() == resourceType) {
            currency = std::move(candidate);
            return true;
        }
    }
    currency = nullptr;
    return false;
}

}  // namespace game
