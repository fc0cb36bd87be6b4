#pragma once

#include <cstdint>
#include <vector>

#include "core/iap_category.h"
#include "core/reward_item.h"

namespace game {

// Milestone kinds of a growth-fund row.
enum class GrowthFundStageCondition : int32_t {
    None = 0,
    WaveId = 1,
    Stage = 2,
};

// One reward row of a fund stage: reached at its milestone, a free and a paid track reward.
struct PerGrowthFundStageModel {
    int32_t idPerGrowth = 0;
    GrowthFundStageCondition condition = GrowthFundStageCondition::None;
    // The campaign stage of the milestone.
    int32_t conditionValue = 0;
    // Waves to complete on that stage (wave milestones only).
    int32_t conditionWave = 0;
    // Either list may be empty: the row then has no reward on that track.
    RewardList rewardsFree{};
    RewardList rewardsPurchase{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("idPerGrowth", self.idPerGrowth);
        v.Member("condition", self.condition);
        v.Member("conditionValue", self.conditionValue);
        v.Member("conditionWave", self.conditionWave);
        v.Member("rewardsFree", self.rewardsFree);
        v.Member("rewardsPurchase", self.rewardsPurchase);
    }
};

// One fund stage; id 0 is the first, the greatest id the last. Its paid track opens with the purchase of
// Category's product; None: it has none.
struct GrowthFundStageModel {
    int32_t idGrowth = 0;
    IAPCategory Category = IAPCategory::None;
    std::vector<PerGrowthFundStageModel> perGrowth;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("idGrowth", self.idGrowth);
        v.Member("Category", self.Category);
        v.Member("perGrowth", self.perGrowth);
    }
};

// The authored fund stages, in order; read-only once loaded.
class GrowthFundStageCollection {
public:
    std::vector<GrowthFundStageModel> dataGroups;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("dataGroups", self.dataGroups);
    }
};

}  // namespace game
