#pragma once

#include <cstdint>
#include <vector>

#include "core/iap_category.h"

namespace game {

// Milestone kinds of a growth-fund row.
enum class GrowthFundStageCondition : int32_t {
    None = 0,
    WaveId = 1,
    Stage = 2,
};

// One reward row of a fund stage (its reward lists belong to the growth fund feature).
struct PerGrowthFundStageModel {
    int32_t idPerGrowth = 0;
    GrowthFundStageCondition condition = GrowthFundStageCondition::None;
    int32_t conditionValue = 0;
    int32_t conditionWave = 0;
};

// One growth-fund stage.
struct GrowthFundStageModel {
    int32_t idGrowth = 0;
    IAPCategory Category = IAPCategory::None;
    std::vector<PerGrowthFundStageModel> perGrowth;
};

}  // namespace game
