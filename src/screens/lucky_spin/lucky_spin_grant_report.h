#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/reward_item.h"
#include "events/lucky_spin/service/lucky_spin_results.h"

namespace game {

// What the Lucky Spin screens have just granted, for whoever tells it (the app's job lines). Each hook may
// be unset; a host's boot empties them. Main thread only.
struct LuckySpinGrantReport {
    // A successful spin batch of the wheel.
    static inline std::function<void(const LuckySpinBatchResult&)> Spun;
    // A claimed milestone or quest: kind "milestone" or "quest", and its id.
    static inline std::function<void(std::string_view kind, const std::string& id)> Claimed;
    // The settled rewards of an ended session, as handed out.
    static inline std::function<void(const RewardList&)> SessionRewards;

    static void TellSpun(const LuckySpinBatchResult& batch) {
        if (Spun) Spun(batch);
    }
    static void TellClaimed(std::string_view kind, const std::string& id) {
        if (Claimed) Claimed(kind, id);
    }
    static void TellSessionRewards(const RewardList& rewards) {
        if (SessionRewards) SessionRewards(rewards);
    }
};

}  // namespace game
