#pragma once

#include "offers/growth_fund/growth_fund_base.h"

namespace game {

// The stage fund: the growth fund stage service seen as a fund.
class GrowthFundStageFund : public GrowthFundBase {
public:
    GrowthFundStageFund() : GrowthFundBase(GrowthFundType::Stage) {}

    // "ui_stage_fund" with the current fund stage's number (its id + 1).
    std::string NameFund() const override;
    std::string DescriptionTerm() const override { return "ui_stage_detail"; }
    bool IsUnlocked() const override;
    int GetCurrentProgress() const override;
    int GetTotalProgress() const override;
    bool HasClaimable() const override;

protected:
    // The fund stage screen; nothing without a layer manager.
    void OnShowFund() override;
};

}  // namespace game
