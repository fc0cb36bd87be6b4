/*
 * Trims a loaded schedule in place, so that its readers find at most kMaxDays entries, each
 * holding only rewards with a type and a positive quantity.
 */
#include "shop/deluxe_starter_pack/deluxe_starter_pack_collection.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace game {

void DeluxeStarterPackCollection::Validate() {
    if (static_cast<int>(dataGroups.size()) > kMaxDays) {
        engine::Log::Error(
            "DeluxeStarterPackCollection: {} days configured, the pack pays at most {}; the "
            "days after {} are dropped",
            dataGroups.size(), kMaxDays, kMaxDays);
        dataGroups.resize(static_cast<size_t>(kMaxDays));
    }
    for (size_t index = 0; index < dataGroups.size(); ++index) {
        RewardList& rewards = dataGroups[index].Rewards;
        const auto unpayable = [](const RewardItemPtr& reward) {
            return !reward || reward->RewardType == RewardType::None || reward->Quantity <= 0;
        };
        const auto dropped = std::count_if(rewards.begin(), rewards.end(), unpayable);
        if (dropped == 0) continue;
        engine::Log::Error(
            "DeluxeStarterPackCollection: day {} holds {} rewards of no type or quantity; "
            "they are dropped",
            index + 1, dropped);
        // The day's entry stays even when no reward is left in it, because a day's number is its
        // position: erasing entry 2 would turn day 4 into day 3.
        std::erase_if(rewards, unpayable);
    }
}

}  // namespace game
