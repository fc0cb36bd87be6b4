#pragma once

#include <memory>
#include <vector>

#include "core/reward_item.h"
#include "data/records/key_type.h"
#include "data/records/resource_data.h"

namespace game {

class CombatStats;
class EndGameRewardConverter;

// What a finished run pays out: one line per collected currency, one per collected key type, and the
// rewards its currencies were converted into. Pure data, built once and never changed; showing, claiming
// and animating it belong to the end-of-run screens.
class EndGameRewardPlan {
public:
    struct ResourceLine {
        ResourceLine() = default;
        ResourceLine(ResourceTypes type, int amount, int alreadyCredited, int fortuneBonus, int collected)
            : ResourceType(type),
              Amount(amount),
              AlreadyCredited(alreadyCredited),
              FortuneBonus(fortuneBonus),
              Collected(collected),
              AmountBeforeConvert(amount) {}

        ResourceTypes ResourceType = ResourceTypes::Gold;
        // Shown after the claim multiplier, stage-win gold included; 0 once converted away.
        int Amount = 0;
        // Part of `Amount` the run already paid into the balance (collected gold only).
        int AlreadyCredited = 0;
        // Part of `Amount` owed to fortune bonuses, 0..Amount.
        int FortuneBonus = 0;
        // The collected total, rounded, before the claim multiplier.
        int Collected = 0;
        int AmountBeforeConvert = 0;

        bool IsConverted() const { return Amount < AmountBeforeConvert; }
        int ClaimAmount() const { return Amount > AlreadyCredited ? Amount - AlreadyCredited : 0; }
    };

    struct KeyLine {
        game::KeyType KeyType = game::KeyType::Silver;
        int Count = 1;
        // 0..Count.
        int FortuneBonus = 0;
    };

    EndGameRewardPlan() = default;
    EndGameRewardPlan(std::vector<ResourceLine> resources, std::vector<KeyLine> keys, RewardList converted)
        : resources_(std::move(resources)), keys_(std::move(keys)), convertedRewards_(std::move(converted)) {}

    // The plan with nothing in it, for wherever a plan is missing.
    static const std::shared_ptr<const EndGameRewardPlan>& Empty();

    // stats may be absent (then at most a stage-win gold line); multipliers below 1 count as 1; a negative
    // additional (stage-win) gold counts as 0. The converter, when given, may rewrite the lines.
    static std::shared_ptr<const EndGameRewardPlan> Build(const CombatStats* stats, float runRewardMultiplier,
                                                          int additionalGold, float claimMultiplier,
                                                          bool includeCollectedGold,
                                                          EndGameRewardConverter* converter);

    // In order of first collection; stage-win gold never collected comes last.
    const std::vector<ResourceLine>& Resources() const { return resources_; }
    const std::vector<KeyLine>& Keys() const { return keys_; }
    // Never holds an absent entry nor one below 1.
    const RewardList& ConvertedRewards() const { return convertedRewards_; }
    // The line of that currency, or none.
    const ResourceLine* FindResource(ResourceTypes type) const;

private:
    std::vector<ResourceLine> resources_;
    std::vector<KeyLine> keys_;
    RewardList convertedRewards_;
};

using EndGameRewardPlanPtr = std::shared_ptr<const EndGameRewardPlan>;

}  // namespace game
