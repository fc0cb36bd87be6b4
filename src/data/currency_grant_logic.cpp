#include "data/currency_grant_logic.h"

#include <memory>

#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "data/reward_grant_factory.h"

namespace game {

void CurrencyGrantLogicBase::Grant(const RewardItem& item, RewardGrantContext& context) {
    ApplyChange(item.Quantity);
    // The registry's shared instance keeps the deferred notice valid even if the registry is rebuilt.
    std::shared_ptr<RewardGrantLogic> self = RewardGrantFactory::GetModule(type);
    if (self) {
        context.DeferUntilSaved(
            engine::Action::Closure([self] { static_cast<CurrencyGrantLogicBase&>(*self).NotifyChanged(); }));
    }
    SendExtraTracking(item, context);
}

void CurrencyGrantLogicBase::NotifyChanged() {
    Balances::NotifyBalanceChanged(resourceType_);
}

void CurrencyGrantLogicBase::ApplyChange(int amount) {
    DataManager::ChangeResource(resourceType_, amount, ActiveEvent::No, IsSave::No);
}

void CurrencyGrantLogicBase::SendExtraTracking(const RewardItem&, const RewardGrantContext&) {}

void GoldGrantLogic::ApplyChange(int amount) {
    DataManager::ChangeGold(amount, ActiveEvent::No, IsSave::No);
}

void RubyGrantLogic::SendExtraTracking(const RewardItem& item, const RewardGrantContext& context) {
    if (const auto& report = DataManagerLinks::Get().ResourceEarned)
        report("currency", "ruby", item.Quantity, DataManager::GetResourceAmount(ResourceTypes::Ruby),
               context.Source(), context.Placement(), context.ProductId());
}

}  // namespace game
