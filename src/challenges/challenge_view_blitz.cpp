/*
 * Settles a blitz, a challenge rung claimed without playing a run. The rung's rewards are resolved
 * first, which rolls their chests, and are then split into plain rewards and chest contents. Both
 * parts are claimed as one list, together with a callback that spends the attempt and records the
 * clear. The popups come last and only show what was claimed.
 */
#include "challenges/challenge_view_logic.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "challenges/challenge_chest_rewards.h"
#include "challenges/challenge_progress_service.h"
#include "challenges/challenge_type_name.h"
#include "challenges/rolled_chest_reveal.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {
namespace {

// Compares by value, since the lists hold pointers to separate objects.
bool SameReward(const RewardItem& a, const RewardItem& b) {
    return a.RewardType == b.RewardType && a.ItemId == b.ItemId && a.Quantity == b.Quantity &&
           a.RarityType == b.RarityType;
}

// Removes the last item of the list equal to the reward.
void RemoveLastMatch(RewardList& rewards, const RewardItem& reward) {
    // A reverse iterator's base() lies one past its element, so the next iterator's base() is the
    // element itself: in a list of three, a match on the last item erases index 2.
    for (auto it = rewards.rbegin(); it != rewards.rend(); ++it) {
        if (*it && SameReward(**it, reward)) {
            rewards.erase(std::next(it).base());
            return;
        }
    }
}

// A blitz's resolved rewards split in two: the rolled chests (one batch per key type with results, and
// their contents) and the rest, closed chests whose roll failed among them.
struct BlitzRewards {
    RewardList Rewards;
    RewardList ChestContents;
    std::vector<RolledChestBatch> Batches;
};

// Each chest content takes out one equal entry, not all of them: if the list holds the same shard
// twice and one came from a chest, the other stays in Rewards.
BlitzRewards SeparateBlitzChestRewards(RewardList resolved, const RolledChestMap& rolled) {
    BlitzRewards split{std::move(resolved), {}, {}};
    for (const auto& [key, results] : rolled) {
        if (results.empty()) continue;
        // The results are copied into shared storage because the popups may need them after the
        // map of the caller is gone.
        split.Batches.emplace_back(key, std::make_shared<const std::vector<ChestOpenResult>>(results), false);
        ChallengeChestRewards::AppendContents(results, split.ChestContents);
    }
    for (const RewardItemPtr& content : split.ChestContents) RemoveLastMatch(split.Rewards, *content);
    return split;
}

// What the blitz's reward popup lists: the rewards, then one closed chest per batch.
RewardList BuildBlitzDisplayRewards(const BlitzRewards& split) {
    RewardList shown;
    // Copies the items, so the popup's list shares no object with the list being granted.
    for (const RewardItemPtr& reward : split.Rewards) shown.push_back(std::make_shared<RewardItem>(*reward));
    for (const RolledChestBatch& batch : split.Batches) {
        if (batch.Count() < 1) continue;
        // A batch with a Count() of 3 becomes one chest entry with Quantity 3.
        shown.push_back(std::make_shared<RewardItem>(RewardItem{
            RewardType::Chest, static_cast<int32_t>(batch.KeyType), batch.Count(), RarityType::Common}));
    }
    return shown;
}

// The blitz analytics context for the scope of a claim.
class BlitzTrackingScope {
public:
    BlitzTrackingScope(ChallengeType type, int32_t difficulty) {
        UserBehaviorTracker::BeginBlitzTracking(type, difficulty);
    }
    // Ends the tracking on each way out of the scope; a copy would end it twice, hence the deleted
    // copy operations.
    ~BlitzTrackingScope() { UserBehaviorTracker::EndBlitzTracking(); }
    BlitzTrackingScope(const BlitzTrackingScope&) = delete;
    BlitzTrackingScope& operator=(const BlitzTrackingScope&) = delete;
};

}  // namespace

bool ChallengeViewLogicBase::Blitz(int32_t difficulty) {
    // Both conditions are tested before anything is rolled or claimed.
    if (!CanOpenBlitz(difficulty) || !CanStartRun()) return false;
    RewardList source;
    for (const ChallengeRewardEntry* entry : GetRewards(difficulty))
        source.push_back(std::make_shared<RewardItem>(entry->ToRewardItem()));
    RewardList resolved;
    RolledChestMap rolled;
    // Rolling before the claim lets the contents be checked and granted with everything else.
    ChallengeChestRewards::Resolve(source, resolved, &rolled);
    BlitzRewards split = SeparateBlitzChestRewards(std::move(resolved), rolled);
    RewardList granted = split.Rewards;
    granted.insert(granted.end(), split.ChestContents.begin(), split.ChestContents.end());
    const std::string trackingKey = GetPlayTypeTracking(true);
    // An empty list skips this check, as there is nothing to grant; the attempt is still used
    // below.
    if (!granted.empty() && !DataManager::CanClaimRewards(granted)) {
        engine::Log::Warning("Challenge {} blitz {}: its rewards cannot be granted; nothing is spent",
                             ChallengeTypeName(type), difficulty);
        return false;
    }
    // The attempt, the clear and every reward (the chests' contents too) are one transaction, saved
    // together before any popup: a popup that never closes loses nothing.
    const std::shared_ptr<const ChallengeConfigSO> config = config_;
    // The callbacks capture copies instead of this, so they don't depend on the view logic's
    // lifetime.
    const ChallengeType challengeType = type;
    const auto record = [config, difficulty, challengeType] {
        if (!ChallengeProgressService::TrySpendAttempt(config.get(), difficulty, true))
            engine::Log::Warning("Challenge {} blitz {}: no attempt could be spent",
                                 ChallengeTypeName(challengeType), difficulty);
        // The false leaves the first-clear bonus unclaimed. CanOpenBlitz already required this
        // rung to be cleared, so the highest rung doesn't move.
        ChallengeProgressService::RecordClear(config.get(), difficulty, false);
    };
    // Without rewards there is no claim to carry the record step, so it runs directly.
    if (granted.empty()) {
        record();
        return true;
    }
    // Shared, because each copy of the refuse callback must write the same flag that the return
    // value reads.
    auto refused = std::make_shared<bool>(false);
    // Answers true when the claim was refused, which tells the caller to show no chests.
    const auto refuse = [refused, challengeType, difficulty](const RewardClaimOutcome& outcome) {
        if (outcome.Granted) return false;
        *refused = true;
        engine::Log::Error("Challenge {} blitz {}: the grant was refused ({}); nothing is spent",
                           ChallengeTypeName(challengeType), difficulty, outcome.Reason);
        return true;
    };
    BlitzTrackingScope tracking(type, difficulty);
    // With nothing but chest contents, the reward popup is left out and the chest popups follow
    // the claim directly.
    if (split.Rewards.empty()) {
        DataManager::ClaimWithoutPopup(
            granted, trackingKey, "", trackingKey,
            [refuse, batches = split.Batches](const RewardClaimOutcome& outcome,
                                              const engine::Action& deferred) {
                if (refuse(outcome)) return;
                if (deferred) deferred();
                GrantChestsAndReveal(batches);
            },
            record);
    } else {
        // The popup gets its own list when chests were rolled: it shows them closed, while the
        // granted list holds their contents.
        DataManager::ClaimReward(
            granted,
            [refuse, batches = split.Batches](const RewardClaimOutcome& outcome) {
                if (!refuse(outcome)) GrantChestsAndReveal(batches);
            },
            trackingKey, RewardItemType::Other, trackingKey,
            split.Batches.empty() ? std::nullopt : std::optional<RewardList>(BuildBlitzDisplayRewards(split)),
            record);
    }
    return !*refused;
}

void ChallengeViewLogicBase::GrantChestsAndReveal(const std::vector<RolledChestBatch>& batches) {
    // Grants nothing itself, since the contents were part of the claimed list.
    if (batches.empty()) return;
    ShowRolledChestPopups(batches, {});
}

}  // namespace game
