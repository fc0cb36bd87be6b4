/*
 * Keeps the growth fund badges current: attaching ties a refresh request to the menu, save and
 * fund events, and Evaluate works out the answer afresh from the funds or the stage service.
 */
#include "offers/growth_fund/growth_fund_notify_logic.h"

#include <array>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "offers/growth_fund/growth_fund_factory.h"
#include "offers/growth_fund/growth_fund_stage_service.h"
#include "ui/layers/main_menu_layer_events.h"

namespace game {
namespace {

// Attach and detach walk this same list, so an event added here is both registered and
// unregistered.
constexpr std::array<const char*, 3> kGrowthFundBadgeEvents{
    EventName::ClaimGrowthSuccess, EventName::PurchaseGrowthSuccess, EventName::GrowthFundStageChanged};

}  // namespace

void GrowthFundNotifyLogicBase::OnAttach() {
    const auto refresh = engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(this);
    MainMenuLayerEvents::OnLayerInit.Register(refresh);
    DataManager::OnValidatePlayerData += refresh;
    for (const char* name : kGrowthFundBadgeEvents) EventManager::Register(name, refresh);
}

void GrowthFundNotifyLogicBase::OnDetach() {
    // Built from the same method and object as in OnAttach, so that it matches the registered
    // delegate.
    const auto refresh = engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(this);
    MainMenuLayerEvents::OnLayerInit.UnRegister(refresh);
    DataManager::OnValidatePlayerData -= refresh;
    for (const char* name : kGrowthFundBadgeEvents) EventManager::UnRegister(name, refresh);
}

bool GrowthFundNotifyLogic::Evaluate() {
    for (const GrowthFundType fundType : kAllGrowthFundTypes) {
        const std::unique_ptr<GrowthFundBase> fund = GrowthFundFactory::Get(fundType);
        // A kind without a class gives null and is skipped; the first claimable fund ends the
        // search.
        if (fund && fund->HasClaimable()) return true;
    }
    return false;
}

bool GrowthFundStageNotifyLogic::Evaluate() {
    return GrowthFundStageService::IsUnlocked() && GrowthFundStageService::CanClaimAny();
}

}  // namespace game
