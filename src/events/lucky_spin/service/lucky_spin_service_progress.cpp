// The Lucky Spin service's two progress tracks of a session: the wheel's milestones, reached by spins, and
// the quests drawn from the event's pool, advanced by game events.
#include <algorithm>

#include "core/game_event_bus.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

bool Holds(const std::vector<Text>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), Text{id}) != ids.end();
}

}  // namespace

// Runs the held-back notifications as soon as the claim succeeds. The action stays empty on an
// error, so it has to be tested before the call.
LuckySpinError LuckySpinService::ClaimMilestone(const std::string& milestoneId, RewardList& rewards) {
    engine::Action action;
    const LuckySpinError error = ClaimMilestone(milestoneId, rewards, action);
    if (action) action();
    return error;
}

bool LuckySpinService::IsMilestoneClaimed(const LuckySpinSessionSaveData& session,
                                          const std::string& milestoneId) {
    return session.ClaimedMilestoneIds && Holds(*session.ClaimedMilestoneIds, milestoneId);
}

// One claim collects each milestone that is reached and still open, not just the one asked for.
// With 30 spins and milestones at 10, 20 and 50, claiming the first also pays the second, and
// rewards lists both. The requested id only decides whether there is a claim at all and which
// error is returned.
LuckySpinError LuckySpinService::ClaimMilestone(const std::string& milestoneId, RewardList& rewards,
                                                engine::Action& action) {
    action = {};
    rewards.clear();
    if (!EnsureCurrentSession(false)) return LuckySpinError::FeatureUnavailable;
    const LuckySpinWheelPtr wheel = CurrentWheel();
    if (!wheel) return LuckySpinError::MilestoneNotFound;
    const auto found = std::find_if(
        wheel->Milestones.begin(), wheel->Milestones.end(),
        [&](const auto& milestone) { return milestone && milestone->MilestoneId == milestoneId; });
    if (found == wheel->Milestones.end()) return LuckySpinError::MilestoneNotFound;
    LuckySpinSessionSaveData& session = *SaveData()->CurrentSessionData;
    std::vector<Text>& claimed = *session.ClaimedMilestoneIds;
    if (Holds(claimed, milestoneId)) return LuckySpinError::MilestoneAlreadyClaimed;
    if (session.TotalSuccessfulSpins < (*found)->RequiredSpins) return LuckySpinError::MilestoneNotReady;

    // Collected apart from the save's list so that a refusal by CanGrant leaves nothing to undo.
    // The requested milestone is among them, having passed the same two tests above.
    std::vector<std::string> reached;
    RewardList owed;
    for (const std::optional<LuckySpinMilestoneConfig>& milestone : wheel->Milestones) {
        if (!milestone || Holds(claimed, milestone->MilestoneId) ||
            milestone->RequiredSpins > session.TotalSuccessfulSpins)
            continue;
        reached.push_back(milestone->MilestoneId);
        const RewardList copies = CloneRewards(milestone->Rewards);
        owed.insert(owed.end(), copies.begin(), copies.end());
    }
    // Checked before anything is marked: a reward the reward path would refuse leaves the milestones open.
    if (!CanGrant(owed)) return LuckySpinError::InvalidConfig;
    // Marked before the grant, so that a save made during the grant already holds the marks
    // together with the rewards.
    claimed.insert(claimed.end(), reached.begin(), reached.end());
    // The caller's list is cloned before the grant, because GrantRewards takes owed by non-const
    // reference and may alter it.
    rewards = CloneRewards(owed);
    const Grant grant = GrantRewards(owed, "lucky_spin_milestone", true);
    if (grant.refused) {
        // The new ids were appended at the end, so cutting off that many restores the earlier
        // list: 2 claimed plus 3 reached makes 5, cut back to 2.
        claimed.resize(claimed.size() - reached.size());
        rewards.clear();
        return LuckySpinError::InvalidConfig;
    }
    action = grant.action;
    repository_.Save();
    RaiseDataChanged();
    return LuckySpinError::None;
}

// Follows the order in which the quests were drawn and silently leaves out ids that the pool no
// longer holds. The pointers refer to entries inside config_, so they must not outlive this
// service's configuration.
std::vector<const LuckySpinQuestConfig*> LuckySpinService::SessionQuests() const {
    std::vector<const LuckySpinQuestConfig*> quests;
    const LuckySpinSaveData* data = SaveData();
    if (!config_ || data == nullptr) return quests;
    for (const Text& id : *data->CurrentSessionData->SelectedQuestIds) {
        for (const std::optional<LuckySpinQuestConfig>& quest : config_->DailyQuestPool) {
            if (quest && id && quest->QuestId == *id) {
                quests.push_back(&*quest);
                break;
            }
        }
    }
    return quests;
}

// Needs a save with a current session, which callers ensure through EnsureCurrentSession first.
// The reference points into a vector, so a later call that appends an entry can invalidate it; use
// it before asking for another quest.
LuckySpinQuestProgressSaveData& LuckySpinService::GetOrCreateQuestProgress(const std::string& questId) {
    std::vector<Nested<LuckySpinQuestProgressSaveData>>& list =
        *SaveData()->CurrentSessionData->QuestProgressList;
    for (Nested<LuckySpinQuestProgressSaveData>& entry : list)
        if (entry && entry->QuestId == questId) return *entry;
    list.emplace_back(LuckySpinQuestProgressSaveData{questId, 0, false});
    return *list.back();
}

bool LuckySpinService::HasClaimableQuest() {
    if (!EnsureCurrentSession(false)) return false;
    const std::vector<Nested<LuckySpinQuestProgressSaveData>>& list =
        *SaveData()->CurrentSessionData->QuestProgressList;
    // Looks entries up without creating them, so asking changes no progress data. A drawn quest
    // that has no entry yet counts as not claimable.
    for (const LuckySpinQuestConfig* quest : SessionQuests()) {
        const auto entry = std::find_if(list.begin(), list.end(), [&](const auto& progress) {
            return progress && progress->QuestId == quest->QuestId;
        });
        if (entry != list.end() && !(*entry)->IsClaimed && (*entry)->Progress >= quest->TargetAmount)
            return true;
    }
    return false;
}

LuckySpinError LuckySpinService::ClaimQuest(const std::string& questId, RewardList& rewards) {
    engine::Action action;
    const LuckySpinError error = ClaimQuest(questId, rewards, action);
    if (action) action();
    return error;
}

// Only quests drawn for this session can be claimed; one that is merely in the pool gives
// QuestNotFound. Asking for a drawn quest creates its progress entry even when the answer is
// QuestNotReady.
LuckySpinError LuckySpinService::ClaimQuest(const std::string& questId, RewardList& rewards,
                                            engine::Action& action) {
    action = {};
    rewards.clear();
    if (!EnsureCurrentSession(false)) return LuckySpinError::FeatureUnavailable;
    const std::vector<const LuckySpinQuestConfig*> quests = SessionQuests();
    const auto found = std::find_if(quests.begin(), quests.end(), [&](const LuckySpinQuestConfig* quest) {
        return quest->QuestId == questId;
    });
    if (found == quests.end()) return LuckySpinError::QuestNotFound;
    LuckySpinQuestProgressSaveData& progress = GetOrCreateQuestProgress(questId);
    if (progress.IsClaimed) return LuckySpinError::QuestAlreadyClaimed;
    if (progress.Progress < (*found)->TargetAmount) return LuckySpinError::QuestNotReady;
    RewardList owed = CloneRewards((*found)->Rewards);
    // Checked before the quest is marked: a reward the reward path would refuse leaves it claimable.
    if (!CanGrant(owed)) return LuckySpinError::InvalidConfig;
    progress.IsClaimed = true;
    rewards = CloneRewards(owed);
    const Grant grant = GrantRewards(owed, "lucky_spin_quest", true);
    if (grant.refused) {
        // Looked up again by id, so the undo does not rely on the earlier reference still being
        // valid after the grant.
        GetOrCreateQuestProgress(questId).IsClaimed = false;
        rewards.clear();
        return LuckySpinError::InvalidConfig;
    }
    action = grant.action;
    repository_.Save();
    RaiseDataChanged();
    return LuckySpinError::None;
}

// Returns true only when some progress really moved. The new progress is not saved here; it stays
// in the save data in memory until a later save writes it.
bool LuckySpinService::UpdateQuestProgress(LuckySpinQuestType type, int32_t amount) {
    if (amount < 1 || !EnsureCurrentSession(false)) return false;
    bool changed = false;
    bool completed = false;
    for (const LuckySpinQuestConfig* quest : SessionQuests()) {
        if (quest->QuestType != type) continue;
        LuckySpinQuestProgressSaveData& entry = GetOrCreateQuestProgress(quest->QuestId);
        if (entry.IsClaimed) continue;
        const int32_t old = entry.Progress;
        // Added in 64 bits and then capped at the target, so a large amount cannot overflow. With
        // a target of 10, progress 8 and amount 5, the sum 13 is stored as 10.
        const int64_t sum = static_cast<int64_t>(old) + amount;
        const auto next = static_cast<int32_t>(std::min<int64_t>(quest->TargetAmount, sum));
        if (next != old) changed = true;
        entry.Progress = next;
        // Tests the crossing, not the level, so completion is tracked once: 8 to 10 passes, while
        // a further event that leaves 10 at 10 does not.
        if (old < quest->TargetAmount && next >= quest->TargetAmount) {
            UserBehaviorTracker::SendLiveopsQuestTracking(UserBehaviorTracker::LiveopsTypeLuckySpin,
                                                          quest->QuestId, false);
            completed = true;
        }
    }
    if (!changed) return false;
    RaiseDataChanged();
    // Raised after the loop, once for the whole update even if several quests were completed.
    if (completed) GameEventBus::OnLuckySpinClaimableChanged.Invoke();
    return true;
}

// Draws the session's quests once, with QuestsInitialized as the guard. The flag is set even when
// the pool yields nothing, so an empty selection is not drawn again on the next call.
bool LuckySpinService::EnsureSessionQuests(LuckySpinSaveData& data) {
    LuckySpinSessionSaveData& session = *data.CurrentSessionData;
    if (session.QuestsInitialized) return false;
    std::vector<std::string> candidates;
    for (const std::optional<LuckySpinQuestConfig>& quest : config_->DailyQuestPool) {
        if (!quest || quest->QuestId.empty()) continue;
        // A repeated id enters once; otherwise it would be more likely to come up and could be
        // drawn twice.
        if (std::find(candidates.begin(), candidates.end(), quest->QuestId) == candidates.end())
            candidates.push_back(quest->QuestId);
    }
    session.SelectedQuestIds->clear();
    // A negative SessionQuestCount becomes 0, and one larger than the pool is cut to the pool, so
    // the loop always has a candidate left.
    const size_t n =
        std::min(candidates.size(), static_cast<size_t>(std::max(0, config_->SessionQuestCount)));
    for (size_t i = 0; i < n; ++i) {
        const auto remaining = static_cast<double>(candidates.size());
        // Draws without replacement: with 4 candidates, a value of 0.6 gives 2.4 and so index 2,
        // which is then erased, leaving 3. The minimum keeps the index in range should the random
        // source ever return 1.
        const auto k = std::min(candidates.size() - 1, static_cast<size_t>(random_() * remaining));
        session.SelectedQuestIds->emplace_back(candidates[k]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(k));
    }
    session.QuestsInitialized = true;
    return true;
}

}  // namespace game
