/*
 * Answers the fund interface from GrowthFundStageService on each call and keeps no figures of its
 * own, so a newly made object reports the same as an older one.
 */
#include "offers/growth_fund/growth_fund_stage_fund.h"

#include "core/text/text_utility.h"
#include "offers/growth_fund/growth_fund_stage_service.h"
#include "ui/layers/layer_manager.h"

namespace game {

std::string GrowthFundStageFund::NameFund() const {
    // Ids count from 0, so stage id 0 is shown as 1.
    return TextUtility::GetI2Format("ui_stage_fund", GrowthFundStageService::CurrentGrowthFundStageId() + 1);
}

bool GrowthFundStageFund::IsUnlocked() const {
    return GrowthFundStageService::IsUnlocked();
}

int GrowthFundStageFund::GetCurrentProgress() const {
    return GrowthFundStageService::GetReachedStage();
}

int GrowthFundStageFund::GetTotalProgress() const {
    return GrowthFundStageService::GetTotalStage();
}

bool GrowthFundStageFund::HasClaimable() const {
    // CanClaimAny does not look at the unlock itself, so it is tested here first.
    return IsUnlocked() && GrowthFundStageService::CanClaimAny();
}

void GrowthFundStageFund::OnShowFund() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (layers) layers->ShowPopupGrowthFundStage();
}

}  // namespace game
