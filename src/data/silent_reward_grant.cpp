/*
 * Runs a reward claim without a popup and turns its callback into a plain return value. The claim
 * may call back before it returns or later, and the shared handover record tells the two cases
 * apart.
 */
#include "data/silent_reward_grant.h"

#include <memory>

#include "data/data_manager.h"

namespace game {

SilentRewardGrant GrantRewardsSilently(RewardList& rewards, const std::string& source,
                                       const std::string& logTag, bool holdBack) {
    if (rewards.empty()) return {};
    DataManager::ResolveShardRewards(rewards, logTag);
    struct Handover {
        bool returned = false;
        bool finished = false;
        bool granted = false;
        engine::Action deferred;
    };
    // Shared with the callback, which may outlive this call.
    auto handover = std::make_shared<Handover>();
    DataManager::ClaimWithoutPopup(
        rewards, source, "", source,
        [handover](const RewardClaimOutcome& outcome, const engine::Action& deferred) {
            // A grant held for a pet change runs its own notifications.
            if (handover->returned) {
                if (deferred) deferred();
                return;
            }
            handover->finished = true;
            handover->granted = outcome.Granted;
            handover->deferred = deferred;
        });
    // From here on a callback is late, and runs its notifications itself even if holdBack was set.
    handover->returned = true;
    if (handover->finished && !handover->granted) return SilentRewardGrant{true, {}};
    if (!holdBack && handover->deferred) {
        handover->deferred();
        return {};
    }
    // Also reached when no callback has come yet; the result is then neither refused nor carrying
    // an action.
    return SilentRewardGrant{false, handover->deferred};
}

// Makes new reward objects and drops null entries, so three entries with one null give two.
RewardList CloneRewardList(const RewardList& rewards) {
    RewardList copies;
    copies.reserve(rewards.size());
    for (const RewardItemPtr& reward : rewards)
        if (reward) copies.push_back(std::make_shared<RewardItem>(*reward));
    return copies;
}

engine::Action ChainActions(engine::Action first, engine::Action second) {
    if (!first) return second;
    if (!second) return first;
    return engine::Action::Closure([first, second] {
        first();
        second();
    });
}

}  // namespace game
