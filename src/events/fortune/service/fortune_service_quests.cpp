// The Fortune service's quests: their queries, the progress play adds, the claims, their settlement at a
// session's end, the hand-out of the ended sessions' rewards and the quest tracker's lifecycle.
#include <algorithm>

#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/tasks/completion_source.h"
#include "events/fortune/service/fortune_quest_tracker.h"
#include "events/fortune/service/fortune_service.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {
namespace {

// Carries quest rewards from counted play to the player along two paths. While a wheel runs,
// AddQuestProgress raises the counters in its state record, and the claim calls grant finished
// quests and add their ids to the claimed list. Quests finished but unclaimed at a session's end
// pass through SettleQuests into the save's pending list, which ClaimPendingQuestRewardsAsync
// hands out later. Settlement reads the same counters and claimed ids, so it must run while they
// are still in place.
constexpr const char* kQuestSource = "fortune_quest";
constexpr const char* kExpiredQuestSource = "fortune_quest_expired";

bool IsClaimedIn(const FortuneStateSaveData* state, const std::string& questId) {
    // A missing state or list counts as not claimed, so the queries also work for a wheel that has
    // no record yet.
    return state != nullptr && state->ClaimedQuestIds &&
           std::find(state->ClaimedQuestIds->begin(), state->ClaimedQuestIds->end(), Text{questId}) !=
               state->ClaimedQuestIds->end();
}

int32_t StoredProgress(const FortuneStateSaveData* state, const std::string& questId) {
    if (state == nullptr || !state->QuestProgressById) return 0;
    const int32_t* progress = state->QuestProgressById->Find(questId);
    return progress != nullptr ? *progress : 0;
}

bool IsOwedReward(const RewardItemPtr& reward) {
    // MergePendingRewards skips the same empty quantities and None types when it reads the list
    // back, so the two tests should change together.
    return reward && reward->Quantity > 0 && reward->RewardType != RewardType::None;
}

// The first `count` entries as reward items: the same reward type, item and rarity add up, except
// equipment, whose every item stays its own.
RewardList MergePendingRewards(const std::vector<Nested<FortunePendingRewardSaveData>>& pending,
                               size_t count) {
    RewardList merged;
    // The smaller of the two bounds lets a count beyond the list, such as the default of
    // TakePendingQuestRewards, mean the whole list.
    for (size_t i = 0; i < std::min(count, pending.size()); ++i) {
        const Nested<FortunePendingRewardSaveData>& entry = pending[i];
        if (!entry || entry->Quantity <= 0) continue;
        const auto type = static_cast<RewardType>(entry->RewardTypeId);
        const auto rarity = static_cast<RarityType>(entry->RarityTypeId);
        if (type == RewardType::None) continue;
        // Two entries of 10 and 5 of the same item and rarity become one reward of 15 at the place
        // of the first. Equipment never matches, so it always gets an entry of its own.
        const auto same = std::find_if(merged.begin(), merged.end(), [&](const RewardItemPtr& item) {
            return type != RewardType::Equipment && item->RewardType == type &&
                   item->ItemId == entry->ItemId && item->RarityType == rarity;
        });
        if (same != merged.end()) {
            (*same)->Quantity += entry->Quantity;
        } else {
            merged.push_back(
                std::make_shared<RewardItem>(RewardItem{type, entry->ItemId, entry->Quantity, rarity}));
        }
    }
    return merged;
}

}  // namespace

// --- queries ---

const FortuneQuestSO* FortuneService::GetQuestData(FortuneType type) const {
    const FortuneBaseLogic* logic = GetLogic(type);
    return logic != nullptr ? logic->GetQuestData(config_.get()) : nullptr;
}

const std::vector<std::optional<FortuneQuestConfig>>* FortuneService::GetQuests(FortuneType type) const {
    const FortuneQuestSO* quests = GetQuestData(type);
    return quests != nullptr ? &quests->Records : nullptr;
}

int32_t FortuneService::GetQuestTarget(const FortuneQuestConfig& quest) {
    // Without the floor, a configured target of 0 would make an untouched quest complete, since 0
    // >= 0.
    return std::max(1, quest.TargetAmount);
}

int32_t FortuneService::GetQuestProgress(FortuneType type, const FortuneQuestConfig* quest) const {
    if (quest == nullptr || quest->QuestId.empty()) return 0;
    // The cap matters when a target is lowered under stored progress: 8 stored against a target of
    // 5 reads as 5 and counts as completed.
    return std::min(StoredProgress(ExistingState(type), quest->QuestId), GetQuestTarget(*quest));
}

bool FortuneService::IsQuestCompleted(FortuneType type, const FortuneQuestConfig* quest) const {
    // A quest with an empty id is never completed: its progress reads 0 and the target is at least
    // 1.
    return quest != nullptr && GetQuestProgress(type, quest) >= GetQuestTarget(*quest);
}

bool FortuneService::IsQuestClaimed(FortuneType type, const std::string& questId) const {
    return IsClaimedIn(ExistingState(type), questId);
}

bool FortuneService::HasClaimableQuest(FortuneType type) const {
    const std::vector<std::optional<FortuneQuestConfig>>* quests = GetQuests(type);
    if (quests == nullptr) return false;
    return std::any_of(quests->begin(), quests->end(), [this, type](const auto& quest) {
        return quest && !IsQuestClaimed(type, quest->QuestId) && IsQuestCompleted(type, &*quest);
    });
}

bool FortuneService::HasPendingQuestRewards() const {
    const FortuneSaveData* data = SaveData();
    return data != nullptr && data->PendingQuestRewards && !data->PendingQuestRewards->empty();
}

// --- progress ---

bool FortuneService::AddQuestProgress(FortuneQuestType questType, int32_t amount) {
    // Refusing amounts below 1 means that a report can never lower progress.
    if (amount <= 0 || !available_) return false;
    const FortuneType type = CurrentType();
    if (type == FortuneType::None || GetRemainingSeconds() <= 0) return false;
    const std::vector<std::optional<FortuneQuestConfig>>* quests = GetQuests(type);
    if (quests == nullptr) return false;
    // Creates the record on the first report. The progress map is written below without a check,
    // so this relies on GetOrCreateState to supply it.
    FortuneStateSaveData& state = *repository_.GetOrCreateState(type);
    bool changed = false;
    bool completed = false;
    for (const std::optional<FortuneQuestConfig>& quest : *quests) {
        if (!quest || quest->QuestType != questType || quest->QuestId.empty() ||
            IsClaimedIn(&state, quest->QuestId))
            continue;
        const int32_t target = GetQuestTarget(*quest);
        const int32_t current = StoredProgress(&state, quest->QuestId);
        // With 8 of 10 stored, a report of 5 stores 10 and not 13; the next report stops here.
        // That is why a quest's completion is sent to analytics once and not with every later
        // report.
        if (current >= target) continue;
        // In 64 bits: a huge report stops at the target.
        const auto progress = static_cast<int32_t>(std::min<int64_t>(int64_t{current} + amount, target));
        state.QuestProgressById->Set(quest->QuestId, progress);
        changed = true;
        // Called after the new value is stored, and for each quest that advanced, not only for
        // finished ones.
        if (OnQuestProgressed) OnQuestProgressed(quest->QuestId, progress, target);
        if (progress < target) continue;
        completed = true;
        // The last argument is false for a completion; ClaimQuestList sends true for a claim.
        UserBehaviorTracker::SendLiveopsQuestTracking(UserBehaviorTracker::LiveopsTypeWheel, quest->QuestId,
                                                      false);
    }
    // Raised after the loop, so one report that finishes several quests announces a single change.
    if (completed) RaiseDataChanged();
    return changed;
}

// --- claims ---

FortuneError FortuneService::ClaimQuest(FortuneType type, const std::string& questId, RewardList& rewards,
                                        engine::Action& rewardChangedAction) {
    // The outputs are cleared before the first check, so every refusal leaves them empty, whatever
    // the caller passed in.
    rewards.clear();
    rewardChangedAction = {};
    // IsActive syncs the schedule first. A session that has just run out is therefore settled
    // before this check, and its quests go to the pending list instead of also being claimed here.
    if (!IsActive(type)) return FortuneError::NotActive;
    const FortuneQuestSO* quests = GetQuestData(type);
    const FortuneQuestConfig* quest = quests != nullptr ? quests->GetQuest(questId) : nullptr;
    if (quest == nullptr) return FortuneError::QuestNotFound;
    // Tested before completion, because a claimed quest normally still has its full progress and
    // the caller should learn the more exact reason.
    if (IsQuestClaimed(type, questId)) return FortuneError::QuestAlreadyClaimed;
    if (!IsQuestCompleted(type, quest)) return FortuneError::QuestNotReady;
    return ClaimQuestList(type, {quest}, rewards, rewardChangedAction);
}

FortuneError FortuneService::ClaimAllQuests(FortuneType type, RewardList& rewards,
                                            engine::Action& rewardChangedAction) {
    rewards.clear();
    rewardChangedAction = {};
    if (!IsActive(type)) return FortuneError::NotActive;
    const std::vector<std::optional<FortuneQuestConfig>>* quests = GetQuests(type);
    if (quests == nullptr) return FortuneError::QuestNotFound;
    // Points into the configuration's records, which stay alive through config_ for the length of
    // the call.
    std::vector<const FortuneQuestConfig*> finished;
    for (const std::optional<FortuneQuestConfig>& quest : *quests) {
        if (quest && !quest->QuestId.empty() && !IsQuestClaimed(type, quest->QuestId) &&
            IsQuestCompleted(type, &*quest))
            finished.push_back(&*quest);
    }
    if (finished.empty()) return FortuneError::QuestNotReady;
    return ClaimQuestList(type, finished, rewards, rewardChangedAction);
}

FortuneError FortuneService::ClaimQuestList(FortuneType type,
                                            const std::vector<const FortuneQuestConfig*>& quests,
                                            RewardList& rewards, engine::Action& rewardChangedAction) {
    RewardList owed;
    for (const FortuneQuestConfig* quest : quests) {
        // The grant works on copies because GrantRewards resolves shards in the list it is given;
        // the configuration's own rewards must stay as they are for later sessions.
        const RewardList copies = CloneRewards(quest->Rewards);
        owed.insert(owed.end(), copies.begin(), copies.end());
    }
    // Checked before anything is marked: rewards the reward path would refuse leave the quests open.
    if (!owed.empty() && !DataManager::CanClaimRewards(owed)) return FortuneError::InvalidConfig;
    // Marked before the grant, so that a save made during it holds the claim together with the
    // rewards and never the rewards alone.
    std::vector<Text>& claimed = *repository_.GetOrCreateState(type)->ClaimedQuestIds;
    for (const FortuneQuestConfig* quest : quests) claimed.emplace_back(quest->QuestId);
    const SilentRewardGrant grant = GrantRewards(owed, kQuestSource, true);
    if (grant.refused) {
        // Takes back exactly the ids added above: 4 claimed plus 3 new makes 7, and the list
        // shrinks to 4 again. This holds only while the new ids are the last ones in the list.
        claimed.resize(claimed.size() - quests.size());
        return FortuneError::InvalidConfig;
    }
    // Sent only once the grant has gone through, so a refused claim leaves no trace in analytics.
    for (const FortuneQuestConfig* quest : quests)
        UserBehaviorTracker::SendLiveopsQuestTracking(UserBehaviorTracker::LiveopsTypeWheel, quest->QuestId,
                                                      true);
    // Handed over after the grant, so the caller sees the shards as they were resolved.
    rewards = std::move(owed);
    rewardChangedAction = grant.action;
    repository_.Save();
    RaiseDataChanged();
    return FortuneError::None;
}

// --- session end and pending rewards ---

void FortuneService::SettleQuests(FortuneSaveData& data, FortuneType type) {
    const std::vector<std::optional<FortuneQuestConfig>>* quests = GetQuests(type);
    if (quests == nullptr) return;
    for (const std::optional<FortuneQuestConfig>& quest : *quests) {
        // Quests claimed during the session are left out, or they would be paid twice. Nothing
        // here marks the rest as claimed, so a second call on the same unreset state would add
        // their rewards again.
        if (!quest || quest->Rewards.empty() || quest->QuestId.empty() ||
            IsQuestClaimed(type, quest->QuestId) || !IsQuestCompleted(type, &*quest))
            continue;
        for (const RewardItemPtr& reward : quest->Rewards) {
            if (!IsOwedReward(reward)) continue;
            FortunePendingRewardSaveData pending;
            // Every reward gets an entry of its own with its wheel and quest; adding up equal ones
            // is left to the hand-out.
            pending.FortuneTypeId = static_cast<int32_t>(type);
            pending.QuestId = quest->QuestId;
            pending.RewardTypeId = static_cast<int32_t>(reward->RewardType);
            pending.ItemId = reward->ItemId;
            pending.Quantity = reward->Quantity;
            pending.RarityTypeId = static_cast<int32_t>(reward->RarityType);
            // New entries must go to the end, because a hand-out in progress takes its share by
            // count from the front.
            data.PendingQuestRewards->emplace_back(pending);
        }
    }
}

RewardList FortuneService::TakePendingQuestRewards(size_t count) {
    // Being static, it reaches the record through a repository of its own and needs no living
    // service.
    FortuneSaveData* data = FortuneRepository().GetSaveData();
    if (data == nullptr) return {};
    std::vector<Nested<FortunePendingRewardSaveData>>& pending = *data->PendingQuestRewards;
    const size_t taken = std::min(count, pending.size());
    // Merged before the erase below, which removes the entries it reads. With 5 pending and a
    // count of 3, the last 2 stay in the list.
    RewardList merged = MergePendingRewards(pending, taken);
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(taken));
    return merged;
}

engine::Task<bool> FortuneService::ClaimPendingQuestRewardsAsync() {
    const FortuneSaveData* data = SaveData();
    if (data == nullptr || data->PendingQuestRewards->empty()) co_return false;
    // The entries owed now: a session that ends while the grant waits for a pet change adds after them.
    const size_t owedCount = data->PendingQuestRewards->size();
    // Only a preview for the check and the popup; the list itself stays untouched until the grant
    // runs its record step.
    const RewardList owed = MergePendingRewards(*data->PendingQuestRewards, owedCount);
    // Happens when every entry has no quantity or the type None. Left in place, such entries would
    // keep HasPendingQuestRewards true with nothing to hand out.
    if (owed.empty()) {
        engine::Log::Warning("Fortune: the {} pending rewards owe nothing; they are dropped", owedCount);
        (void)TakePendingQuestRewards(owedCount);
        // No grant follows on this path to save the shortened list, so it is saved here.
        repository_.Save();
        co_return false;
    }
    if (!DataManager::CanClaimRewards(owed)) {
        engine::Log::Error("Fortune: the ended sessions' rewards cannot be granted now; they stay pending");
        co_return false;
    }
    // Taken as the grant's record step: the emptied list is saved with the rewards, or not at all.
    const RecordGrant take = [owedCount] {
        // Takes by the count fixed above, so entries added since then stay pending. The step
        // captures that count alone and no pointer to the service, so it does not depend on the
        // service still being there.
        const RewardList granted = TakePendingQuestRewards(owedCount);
        if (OnPendingRewardsGranted) OnPendingRewardsGranted(granted);
    };
    // Turns the callback of the reward path into something this coroutine can wait for.
    engine::CompletionSource<bool> closed;
    DataManager::ClaimReward(
        owed,
        [closed](const RewardClaimOutcome& outcome) mutable {
            if (!outcome.Granted)
                engine::Log::Error(
                    "Fortune: the ended sessions' rewards were refused ({}); they stay pending",
                    outcome.Reason);
            // Set for a refusal as well; otherwise the wait below would never end.
            closed.TrySetResult(outcome.Granted);
        },
        kExpiredQuestSource, RewardItemType::Other, kExpiredQuestSource, std::nullopt, take);
    engine::Task<bool> answer = closed.Task();
    // Nothing after this wait uses the service's members, which matters because the service can be
    // replaced while the popup is open.
    const bool granted = co_await std::move(answer);
    co_return granted;
}

// --- tracker ---

// A stopped service counts nothing.
void FortuneService::RebindQuestTracker() {
    if (!running_) return;
    // The tracker gets a reference to this service and a callback that uses its repository, so it
    // must not outlive the service that owns it.
    if (!questTracker_)
        questTracker_ = std::make_unique<FortuneQuestTracker>(*this, [this] { repository_.Save(); });
    // Also runs for a tracker that already exists, so it follows a change of wheel; the type is
    // None when no session is current.
    questTracker_->Rebind(CurrentType());
}

void FortuneService::StopQuestTracker() {
    if (!questTracker_) return;
    // Listening ends first so that no progress arrives after the last write. The flush then has to
    // come before the reset, which would otherwise drop progress not yet saved.
    questTracker_->StopListening();
    questTracker_->FlushPendingSave();
    questTracker_.reset();
}

void FortuneService::FlushQuestProgress() {
    if (questTracker_) questTracker_->FlushPendingSave();
}

// --- debug ---

void FortuneService::DebugCompleteQuests(FortuneType type) {
    const std::vector<std::optional<FortuneQuestConfig>>* quests = GetQuests(type);
    FortuneStateSaveData* state = ExistingState(type);
    if (quests == nullptr || state == nullptr) return;
    // ExistingState does not create anything, unlike the GetOrCreateState used by the claims, so
    // the collections are ensured before the map is written.
    FortuneRepository::EnsureCollections(state);
    for (const std::optional<FortuneQuestConfig>& quest : *quests) {
        if (quest && !quest->QuestId.empty() && !IsClaimedIn(state, quest->QuestId))
            state->QuestProgressById->Set(quest->QuestId, GetQuestTarget(*quest));
    }
    // Saved directly, since this path bypasses the tracker that saves normal progress.
    repository_.Save();
    RaiseDataChanged();
}

}  // namespace game
