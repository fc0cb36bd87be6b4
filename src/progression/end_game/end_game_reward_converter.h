#pragma once

#include <memory>
#include <vector>

#include "core/reward_item.h"
#include "progression/end_game/end_game_reward_plan.h"

namespace game {

class CombatStats;

// What a converter works on: the run's statistics (may be absent), the multipliers (already at least 1)
// and the plan's lines, which the converter may rewrite in place.
struct EndGameConvertInput {
    const game::CombatStats* CombatStats = nullptr;
    float RunRewardMultiplier = 1;
    float ClaimMultiplier = 1;
    std::vector<EndGameRewardPlan::ResourceLine>& Resources;
};

// Turns a run's collected rewards into the rewards granted at the end of the run. A run mode chooses the
// converter of each run; none leaves the collected rewards as they are.
class EndGameRewardConverter {
public:
    virtual ~EndGameRewardConverter() = default;
    // Appends the conversions to results; may rewrite input.Resources.
    virtual void Convert(const EndGameConvertInput& input, RewardList& results) = 0;
};

// The converter of won campaign runs: each currency's collected amount, with the gold stat bonus and the
// run multiplier taken back out and times the claim multiplier, goes through the conversion table. Gold is
// replaced by its conversion; other currencies keep their amount and get theirs in addition. One shared
// instance, never destroyed before exit.
class CurrencyEndGameConverter final : public EndGameRewardConverter {
public:
    static const std::shared_ptr<CurrencyEndGameConverter>& Instance();
    void Convert(const EndGameConvertInput& input, RewardList& results) override;
};

}  // namespace game
