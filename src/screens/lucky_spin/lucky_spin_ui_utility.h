#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/sprite.h"
#include "core/iap_category.h"
#include "core/iap_product.h"
#include "core/reward_item.h"
#include "engine/delegate.h"
#include "events/fortune/service/fortune_results.h"
#include "events/lucky_spin/service/lucky_spin_results.h"

namespace game {

// What every Lucky Spin and Fortune screen shares: the picture of a reward list, duration texts, one-line
// feedback, the popup of granted rewards and the shops' store lookups and limit lines. Stateless; main
// thread only.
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
    static void ShowError(FortuneError error);
    // The reward popup for a non-empty list, which runs rewardChangedAction when the player closes it;
    // otherwise (nothing to show, no layer manager) rewardChangedAction runs at once. Either way it runs
    // exactly once.
    static void ShowGrantedRewards(const RewardList& rewards, engine::Action rewardChangedAction);
    // Copies of the list's present entries, as the analytics take them.
    static std::vector<RewardItem> RewardValues(const RewardList& rewards);

    static constexpr const char* LimitTerm = "ui_spin_limit";
    // The store catalogue's entry of the category; none while the catalogue lookup is unset.
    static std::optional<IAPProduct> StoreProduct(IAPCategory category);
    // "Limit 3/5": the localised "ui_spin_limit", what is left (at least 0) and the limit.
    static std::string LimitText(int remaining, int limit);
    // The quantities of the list's rewards of that type, added up.
    static int64_t SumOf(const RewardList& rewards, RewardType type);
};

}  // namespace game
