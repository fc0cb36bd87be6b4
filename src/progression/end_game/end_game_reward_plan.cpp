/*
 * Folds a run's statistics, stage-win gold and multipliers into a finished plan. Build sums the
 * collected totals by currency, turns each total into a rounded line, copies the collected keys
 * and then hands the lines to the converter, which may change them before they are moved into the
 * plan. Gold the run has already paid is marked on its line rather than subtracted from the
 * amount.
 */
#include "progression/end_game/end_game_reward_plan.h"

#include <algorithm>
#include <utility>

#include "engine/text/rounding.h"
#include "hero/combat_stats.h"
#include "progression/end_game/end_game_reward_converter.h"

namespace game {

namespace {

// Products are taken in single precision and rounded in double, ties to even.
int RoundPlanAmount(float value) {
    return engine::RoundHalfToEvenToInt32(static_cast<double>(value));
}

// Collected totals by currency, in order of first collection.
std::vector<std::pair<ResourceTypes, float>> CollectedPlanTotals(const CombatStats* stats,
                                                                 bool includeCollectedGold) {
    std::vector<std::pair<ResourceTypes, float>> totals;
    if (stats == nullptr) return totals;
    for (const CollectedResourceData& entry : stats->CollectedResources()) {
        if (entry.ResourceType() == ResourceTypes::Gold && !includeCollectedGold) continue;
        if (entry.Value() <= 0) continue;
        // The linear search keeps the order of first collection. Values are summed as floats and
        // rounded later in Build, so two entries of 0.5 make 1 instead of rounding to 0 each.
        auto found = std::ranges::find(totals, entry.ResourceType(), &std::pair<ResourceTypes, float>::first);
        if (found == totals.end()) {
            totals.emplace_back(entry.ResourceType(), entry.Value());
        } else {
            found->second += entry.Value();
        }
    }
    return totals;
}

}  // namespace

const std::shared_ptr<const EndGameRewardPlan>& EndGameRewardPlan::Empty() {
    static const auto empty = std::make_shared<const EndGameRewardPlan>();
    return empty;
}

// The pointer leads into this plan's own vector, so it must not outlive the plan.
const EndGameRewardPlan::ResourceLine* EndGameRewardPlan::FindResource(ResourceTypes type) const {
    const auto found = std::ranges::find(resources_, type, &ResourceLine::ResourceType);
    return found != resources_.end() ? &*found : nullptr;
}

std::shared_ptr<const EndGameRewardPlan> EndGameRewardPlan::Build(const CombatStats* stats,
                                                                  float runRewardMultiplier,
                                                                  int additionalGold, float claimMultiplier,
                                                                  bool includeCollectedGold,
                                                                  EndGameRewardConverter* converter) {
    std::vector<std::pair<ResourceTypes, float>> totals = CollectedPlanTotals(stats, includeCollectedGold);
    const bool hasGold =
        std::ranges::any_of(totals, [](const auto& total) { return total.first == ResourceTypes::Gold; });
    // The zero entry gives the loop below a gold line to carry the stage-win gold when the run
    // collected none or its gold is left out.
    if (additionalGold > 0 && !hasGold) totals.emplace_back(ResourceTypes::Gold, 0.0f);

    // NaN multipliers count as 1 too.
    const float runMul = runRewardMultiplier >= 1 ? runRewardMultiplier : 1.0f;
    const float claimMul = claimMultiplier >= 1 ? claimMultiplier : 1.0f;
    const int stageGold = RoundPlanAmount(runMul * static_cast<float>(std::max(additionalGold, 0)));

    std::vector<ResourceLine> resources;
    for (const auto& [type, total] : totals) {
        const int collected = RoundPlanAmount(total);
        const int scaled = RoundPlanAmount(claimMul * static_cast<float>(collected));
        const bool gold = type == ResourceTypes::Gold;
        // With 100 gold collected, 50 stage-win gold, runMul 1.5 and claimMul 2, stageGold is 75
        // and amount is 200 + 150 = 350. The collected 100 counts as already credited, so
        // ClaimAmount gives 250.
        const int amount = gold ? scaled + RoundPlanAmount(claimMul * static_cast<float>(stageGold)) : scaled;
        if (amount < 1) continue;
        int fortune = 0;
        if (stats != nullptr) {
            const float bonus = stats->GetCollectedFortuneBonus(type);
            // Rounding comes after the subtraction: amount 10 with claimMul 1 and a bonus of 2.5
            // leaves 7.5, rounded to 8, so fortune is 2.
            fortune = amount - RoundPlanAmount(static_cast<float>(amount) - claimMul * bonus);
            fortune = std::clamp(fortune, 0, amount);
        }
        resources.emplace_back(type, amount, gold ? collected : 0, fortune, collected);
    }

    std::vector<KeyLine> keys;
    if (stats != nullptr) {
        for (const CollectedKeyData& entry : stats->CollectedKeys()) {
            if (entry.Count() < 1) continue;
            // Key counts take no claim multiplier, so the bonus is limited by the raw count.
            const int fortune =
                std::clamp(stats->GetCollectedFortuneBonus(entry.KeyType()), 0, entry.Count());
            keys.push_back(KeyLine{entry.KeyType(), entry.Count(), fortune});
        }
    }

    RewardList converted;
    if (converter != nullptr) {
        // Convert works on resources by reference, so it has to run before the vectors are moved
        // into the plan.
        converter->Convert(EndGameConvertInput{stats, runMul, claimMul, resources}, converted);
        std::erase_if(converted, [](const RewardItemPtr& reward) { return !reward || reward->Quantity < 1; });
    }
    return std::make_shared<const EndGameRewardPlan>(std::move(resources), std::move(keys),
                                                     std::move(converted));
}

}  // namespace game
