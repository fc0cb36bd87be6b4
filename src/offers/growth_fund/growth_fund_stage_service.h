#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/iap_product.h"
#include "core/layer_type.h"
#include "core/reward_item.h"
#include "data/records/record_types.h"
#include "data/reward_transaction.h"
#include "offers/growth_fund/growth_fund_condition_base.h"
#include "offers/growth_fund/growth_fund_stage_model.h"

namespace game {

// The growth fund's rules: the current fund stage, its reached rows, the free and paid claims, the paid
// track's purchase and the move to the next fund stage. The player's state lives in the save record; the
// service keeps only a condition object per milestone kind, the stage last sent to the store and the
// stages the development tool completed. Without a save or configuration it answers false, 0 or the
// empty model, and its commands change nothing. Main thread only.
//
// Events: "PurchaseGrowthSuccess" (payload: the bought GrowthFundStageModel) once for every completed
// purchase of a fund stage's product, "ClaimGrowthSuccess" after the claim marks of a grant are set (and by
// the debug completions), "GrowthFundStageChanged" after an advance.
class GrowthFundStageService {
public:
    GrowthFundStageService() = delete;

    // The progression-gated screen whose unlock opens the fund.
    static constexpr LayerType UnlockLayerType = LayerType::PopupGrowthFundStage;
    // Placement of the purchase and source of the fund's rewards.
    static constexpr const char* kSource = "growth_fund_stage";

    // Follows every completed purchase from start-up on, so a purchase delivered again after a restart
    // still raises "PurchaseGrowthSuccess" (once, however often it is called).
    static void Init();
    static void Dispose();

    // ---- Stage lookup ----
    static bool IsUnlocked();
    // The saved stage, clamped to the greatest configured id; 0 without a save.
    static int CurrentGrowthFundStageId();
    // The greatest configured id; false with 0 without configuration or stages.
    static bool TryGetLastGrowthId(int& lastId);
    // The empty model when no configured stage has the current id.
    static GrowthFundStageModel GetCurrentGrowthFundStage();
    static bool HasReachedLastGrowthFundStage();
    // Every row's non-empty tracks are claimed (milestones aside); true for a stage without rows.
    static bool IsAllClaimed();
    static bool IsAllStagesFinished();

    // ---- Rewards of the current stage ----
    static RewardList GetAllFreeRewardCurrenGrowthFundStage();
    static RewardList GetAllPurchaseRewardCurrenGrowthFundStage();
    static int GetTotalGemCurrentGrowthFundStage();
    static int SumGem(const RewardList& rewards);
    static bool HasRewards(const RewardList& rewards) { return !rewards.empty(); }

    // ---- Milestones ----
    // The cached condition object of the kind; none when no class has it.
    static const GrowthFundConditionBase* GetCondition(GrowthFundStageCondition condition);
    static bool IsConditionCompleted(const PerGrowthFundStageModel& perGrowth);
    static std::string GetConditionDescription(const PerGrowthFundStageModel& perGrowth);

    // ---- Purchase ----
    // None for the category None, without a product lookup or without a product.
    static std::optional<std::string> GetProductId(const GrowthFundStageModel& stage);
    // The current stage's product is in the purchase records or owned at the store.
    static bool IsPurchased();
    // Sends the current stage's product to the store, unless it is bought or has none.
    static void Purchase();
    // The stage last sent to the store and not yet confirmed.
    static std::optional<GrowthFundStageModel> PendingPurchase();
    static void OnPurchaseSuccess(IAPProduct product);

    // ---- Claims ----
    static bool IsFreeClaimed(const PerGrowthFundStageModel& perGrowth);
    static bool IsPurchaseClaimed(const PerGrowthFundStageModel& perGrowth);
    // Whether the current stage's list of the map holds the row id.
    static bool IsClaimed(const Dictionary<int32_t, List<int32_t>>& claimed, int32_t idPerGrowth);
    // Adds the row id to the current stage's list of the map, once.
    static void MarkClaimed(Dictionary<int32_t, List<int32_t>>& claimed, int32_t idPerGrowth);
    static bool CanClaimFree(const PerGrowthFundStageModel& perGrowth);
    static bool CanClaimPurchase(const PerGrowthFundStageModel& perGrowth);
    // Claim one track of a row, or every claimable track of the stage in one grant. False, with nothing
    // marked, raised or shown, when nothing is claimable or the reward path cannot take the rewards.
    static bool ClaimFree(const PerGrowthFundStageModel& perGrowth);
    static bool ClaimPurchase(const PerGrowthFundStageModel& perGrowth);
    static bool ClaimAll();
    static bool CanClaimAny();
    // Grants the rewards with the reward popup; markClaimed runs with the grant, so the marks are saved
    // with the rewards or not at all. The gem fly scope is open until the popup closes when the rewards
    // hold gems. False, with nothing run, when the reward path refuses them.
    static bool GrantRewards(const RewardList& rewards, RecordGrant markClaimed);

    // ---- Progress figures (reached out of total, counted from the previous stages' last milestone) ----
    static GrowthFundStageModel GetProgressGrowthFundStage();
    static int GetBaseStage(const GrowthFundStageModel& stage);
    static int GetReachedStage();
    static int GetTotalStage();

    // ---- Advancing ----
    static bool CanAdvanceGrowthFundStage();
    // To the next stage once the current one is fully claimed; saves and raises "GrowthFundStageChanged".
    static bool TryAdvanceGrowthFundStage();

    // ---- Development tool ----
    // The current stage's milestones count as reached until the process ends; false without rows.
    static bool DevCompleteCurrentGrowthFundStage();
    // Every stage's; the number of stages.
    static int DevCompleteAllGrowthFundStages();
};

}  // namespace game
