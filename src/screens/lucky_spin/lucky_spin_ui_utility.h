#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/sprite.h"
#include "core/reward_item.h"
#include "engine/delegate.h"
#include "events/lucky_spin/service/lucky_spin_results.h"

namespace game {

// What every Lucky Spin and Fortune screen shares: the picture of a reward list, duration texts, one-line
// feedback and the popup of granted rewards. Stateless; main thread only.
class LuckySpinUIUtility {
public:
    LuckySpinUIUtility() = delete;

    // The icon of the list's first present entry, through the reward catalogue; empty without one.
    static Sprite GetRewardIcon(const RewardList& rewards);
    // The catalogue background of the same entry; empty without one.
    static Sprite GetRewardBackground(const RewardList& rewards);
    // "1d 02h 03m" from a day up, else "01:02:05"; negative seconds count as 0.
    static std::string FormatDuration(int64_t seconds);
    // The feedback popup with the message and no title; nothing without a layer manager.
    static void ShowFeedback(const std::string& message);
    // A failed service operation, shown by the error member's name; nothing for None.
    static void ShowError(LuckySpinError error);
    // The reward popup for a non-empty list, which runs rewardChangedAction when the player closes it;
    // otherwise (nothing to show, no layer manager) rewardChangedAction runs at once. Either way it runs
    // exactly once.
    static void ShowGrantedRewards(const RewardList& rewards, engine::Action rewardChangedAction);
    // Copies of the list's present entries, as the analytics take them.
    static std::vector<RewardItem> RewardValues(const RewardList& rewards);
};

}  // namespace game
