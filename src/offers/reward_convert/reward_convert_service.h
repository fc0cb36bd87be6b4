#pragma once

#include <memory>

#include "config/rewards/reward_convert_collection.h"
#include "core/reward_item.h"

namespace game {

// Turns one reward into others by the conversion table: the end of a won run converts its collected
// currencies through it. Main thread.
class RewardConvertService {
public:
    RewardConvertService() = delete;

    // The table in use: the one set here, else the configuration holder's; none without either.
    static std::shared_ptr<const RewardConvertCollection> Collection();
    // Uses this table instead of the configuration holder's; none goes back to the holder's.
    static void SetCollection(std::shared_ptr<const RewardConvertCollection> collection);
    // The first rule of the table for the source type; false (and an empty rule) when there is none.
    static bool TryGetRule(RewardType sourceType, RewardConvertModel& rule);
    // Drops, with an error logged, every result no grant module could pay and every rule left without
    // results, so that a conversion never yields a reward its claim would refuse. Run once at load.
    static void ValidateCollection(RewardConvertCollection& collection);
    // Appends, for every whole unit of the source, the rule's results to `results`; nothing for no source,
    // a quantity below 1, no rule or less than one unit. Items already in the list are left as they are.
    static void Convert(const RewardItemPtr& source, RewardList& results);
};

}  // namespace game
