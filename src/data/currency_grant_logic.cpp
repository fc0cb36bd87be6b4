/*
 * Grants currency rewards through one fixed sequence in the base class: apply the change, defer
 * the changed event, report the earning, then send extra tracking. Subclasses replace single
 * steps: gold has its own change, bonus and conversion, and ruby adds a second report. The
 * reports, the gold bonus and the conversion are hooks in DataManagerLinks, and a step whose hook
 * is not set is skipped or falls back to a neutral result.
 */
#include "data/currency_grant_logic.h"

#include <memory>
#include <utility>

#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "data/reward_grant_factory.h"

namespace game {

CurrencyGrantLogicBase::CurrencyGrantLogicBase(RewardType reward, ResourceTypes resource,
                                               std::string currencyName)
    : RewardGrantLogic(reward), resourceType_(resource), currencyName_(std::move(currencyName)) {}

void CurrencyGrantLogicBase::Grant(const RewardItem& item, RewardGrantContext& context) {
    // Has to be read before the change, since the report carries both balances: 50 granted on top
    // of 100 is reported as 50, 100 and 150.
    const int before = DataManager::GetResourceAmount(resourceType_);
    ApplyChange(item.Quantity);
    // The registry's shared instance keeps the deferred notice valid even if the registry is rebuilt.
    std::shared_ptr<RewardGrantLogic> self = RewardGrantFactory::GetModule(type);
    // Without a registered module no changed event is deferred, but the grant and its reports
    // still go ahead.
    if (self) {
        context.DeferUntilSaved(
            engine::Action::Closure([self] { static_cast<CurrencyGrantLogicBase&>(*self).NotifyChanged(); }));
    }
    if (const auto& report = DataManagerLinks::Get().VirtualCurrencyEarned)
        report(currencyName_, item.Quantity, before, DataManager::GetResourceAmount(resourceType_),
               context.Source(), context.Placement(), context.ProductId());
    SendExtraTracking(item, context);
}

void CurrencyGrantLogicBase::NotifyChanged() {
    Balances::NotifyBalanceChanged(resourceType_);
}

void CurrencyGrantLogicBase::ApplyChange(int amount) {
    // An override should also pass No twice; otherwise the event would go out before the claim is
    // saved.
    DataManager::ChangeResource(resourceType_, amount, ActiveEvent::No, IsSave::No);
}

float CurrencyGrantLogicBase::GetStatMultiplier(const CombatStats*) const {
    return 1;
}

void CurrencyGrantLogicBase::ConvertAtEndGame(int32_t&, const RewardItemPtr& baseReward, float,
                                              RewardList& results) {
    if (const auto& convert = DataManagerLinks::Get().ConvertReward) convert(baseReward, results);
}

void CurrencyGrantLogicBase::SendExtraTracking(const RewardItem&, const RewardGrantContext&) {}

void GoldGrantLogic::ApplyChange(int amount) {
    DataManager::ChangeGold(amount, ActiveEvent::No, IsSave::No);
}

float GoldGrantLogic::GetStatMultiplier(const CombatStats* stats) const {
    const auto& bonus = DataManagerLinks::Get().RunGoldBonus;
    // The hook returns the bonus as a fraction: 0.25 gives a multiplier of 1.25. Null stats or an
    // unset hook give 1.
    return stats != nullptr && bonus ? 1 + bonus(*stats) : 1;
}

void GoldGrantLogic::ConvertAtEndGame(int32_t& lineAmount, const RewardItemPtr& baseReward,
                                      float statMultiplier, RewardList& results) {
    CurrencyGrantLogicBase::ConvertAtEndGame(lineAmount, baseReward, statMultiplier, results);
    // The reference writes into the caller's plan, so its gold line drops to 0 while the converted
    // rewards go to the results.
    lineAmount = 0;
}

// Runs at the end of Grant, so the ruby balance read here already includes this reward.
void RubyGrantLogic::SendExtraTracking(const RewardItem& item, const RewardGrantContext& context) {
    if (const auto& report = DataManagerLinks::Get().ResourceEarned)
        report("currency", "ruby", item.Quantity, DataManager::GetResourceAmount(ResourceTypes::Ruby),
               context.Source(), context.Placement(), context.ProductId());
}

}  // namespace game
