#pragma once

#include <string>

#include "core/data_with_option.h"
#include "offers/growth_fund/growth_fund_stage_model.h"

namespace game {

// Decides whether a row's milestone is reached, for one kind of milestone. Main thread only.
class GrowthFundConditionBase : public DataWithOption<GrowthFundStageCondition> {
public:
    virtual bool IsCompleted(const PerGrowthFundStageModel& perGrowth) const = 0;
    virtual std::string GetDescription(const PerGrowthFundStageModel& perGrowth) const = 0;

protected:
    explicit GrowthFundConditionBase(GrowthFundStageCondition condition)
        : DataWithOption<GrowthFundStageCondition>(condition) {}
};

}  // namespace game
