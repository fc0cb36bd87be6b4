#pragma once

#include "offers/growth_fund/growth_fund_condition_base.h"

namespace game {

// A row without a milestone: always reached.
class GrowthFundNoneCondition : public GrowthFundConditionBase {
public:
    GrowthFundNoneCondition() : GrowthFundConditionBase(GrowthFundStageCondition::None) {}

    bool IsCompleted(const PerGrowthFundStageModel&) const override { return true; }
    std::string GetDescription(const PerGrowthFundStageModel&) const override { return {}; }
};

// Reached once campaign stage conditionValue is cleared (LevelDisplay is past it); never without a save.
class GrowthFundStageReachedCondition : public GrowthFundConditionBase {
public:
    GrowthFundStageReachedCondition() : GrowthFundConditionBase(GrowthFundStageCondition::Stage) {}

    bool IsCompleted(const PerGrowthFundStageModel& perGrowth) const override;
    std::string GetDescription(const PerGrowthFundStageModel&) const override { return {}; }
};

// Reached once stage conditionValue is cleared, or while it is played, once the campaign's wave record of
// that stage holds conditionWave waves or more; never without a save.
class GrowthFundWaveReachedCondition : public GrowthFundConditionBase {
public:
    GrowthFundWaveReachedCondition() : GrowthFundConditionBase(GrowthFundStageCondition::WaveId) {}

    bool IsCompleted(const PerGrowthFundStageModel& perGrowth) const override;
    std::string GetDescription(const PerGrowthFundStageModel&) const override { return {}; }
};

}  // namespace game
