/*
 * Pays out tasks, milestones and packs, counts store purchases, and hands over the summary left by
 * settling. Each claim first calls Refresh(false), so the current day and the end of the event are
 * up to date before its checks run. It then passes a copy of the configured rewards to
 * GrantWithClaim, with a callback that records the claim in the player's record. The out-list is
 * filled and the change event raised only once the grant went through; refusals after a failed
 * check or grant leave through CarnivalRefusal.
 */
#include <string>

#include "core/debug.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "events/carnival/service/carnival_rewards.h"
#include "events/carnival/service/carnival_service.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

constexpr const char* kCarnivalPlacement = "carnival";

// The outcome with both out-values emptied.
CarnivalError CarnivalRefusal(CarnivalError error, RewardList& rewards, engine::Action& rewardChangedAction) {
    rewards.clear();
    rewardChangedAction = {};
    return error;
}

}  // namespace

// The step shared by all four claims. The claim is written by `mark`, not by the caller
// afterwards, so reward and claim land in one save. The callers' marks capture locals by
// reference, so they must not be kept beyond this call.
bool CarnivalService::GrantWithClaim(const RewardList& rewards, const std::string& source,
                                     const std::function<void()>& mark, engine::Action& rewardChangedAction) {
    rewardChangedAction = {};
    // With nothing to grant there is no grant save for the mark to ride on, so it runs here and
    // asks for a save itself. A task with an empty reward list can thus still be claimed.
    if (rewards.empty()) {
        mark();
        DataManager::SavePlayerData().Forget();
        return true;
    }
    // Shards are resolved first, so both checks below and the grant itself judge the same list.
    RewardList grant = rewards;
    DataManager::ResolveShardRewards(grant, "Carnival");
    // A claim held for a pet change would leave the claim open meanwhile: it is refused instead.
    if (!DataManager::CanClaimRewards(grant) || DataManager::ShouldWaitForPetRewardTransaction(grant)) {
        Debug::LogWarning("[Carnival] The " + source +
                          " rewards cannot be granted now; nothing was claimed.");
        return false;
    }
    // Starts false, so a grant that reports no outcome counts as refused. The value is read right
    // after the call, which needs the outcome callback to have run by then.
    bool granted = false;
    DataManager::ClaimWithoutPopup(
        grant, source, "", kCarnivalPlacement,
        [&granted, &rewardChangedAction](const RewardClaimOutcome& outcome, const engine::Action& deferred) {
            granted = outcome.Granted;
            rewardChangedAction = deferred;
        },
        mark);
    if (!granted) Debug::LogWarning("[Carnival] The " + source + " grant was refused; nothing was claimed.");
    return granted;
}

// For changes made outside a grant. Claims raise only the event, since their save was already
// asked for in GrantWithClaim.
void CarnivalService::Commit() {
    DataManager::SavePlayerData().Forget();
    GameEventBus::OnCarnivalDataChanged.Invoke();
}

// Neither saves nor checks the limit; both are left to the caller. A first purchase appends an
// entry with count 1, a second one raises that entry to 2. Null entries are skipped.
void CarnivalService::AddPackCount(std::string_view packId) {
    CarnivalSaveData* data = SaveData();
    if (data == nullptr) return;
    for (Nested<CarnivalPackSave>& entry : *data->Packs) {
        if (entry && entry->PackId == packId) {
            ++entry->PurchaseCount;
            return;
        }
    }
    data->Packs->push_back(CarnivalPackSave{std::string(packId), 1});
}

// The order of the checks decides which error is reported: a complete task of day 3 claimed on day
// 2 gives DayLocked, and a task claimed twice gives TaskAlreadyClaimed rather than TaskNotReady.
CarnivalError CarnivalService::ClaimTask(std::string_view taskId, RewardList& rewards,
                                         engine::Action& rewardChangedAction) {
    if (!Refresh(false))
        return CarnivalRefusal(CarnivalError::FeatureUnavailable, rewards, rewardChangedAction);
    if (!IsRunning()) return CarnivalRefusal(CarnivalError::EventEnded, rewards, rewardChangedAction);
    const CarnivalTaskConfig* task = config_->GetTask(taskId);
    if (task == nullptr) return CarnivalRefusal(CarnivalError::TaskNotFound, rewards, rewardChangedAction);
    if (!IsDayUnlocked(task->Day))
        return CarnivalRefusal(CarnivalError::DayLocked, rewards, rewardChangedAction);
    const CarnivalTaskState state = GetTaskState(*task);
    if (state == CarnivalTaskState::Claimed)
        return CarnivalRefusal(CarnivalError::TaskAlreadyClaimed, rewards, rewardChangedAction);
    if (state != CarnivalTaskState::Claimable)
        return CarnivalRefusal(CarnivalError::TaskNotReady, rewards, rewardChangedAction);
    // Must be read before the grant: the mark sets Claimed, which raises the cups, and
    // SendReachEvents needs the count from before.
    const int cupsBefore = GetCups();
    RewardList copies = CopyCarnivalRewards(task->Rewards);
    const std::string id(taskId);
    // The mark looks the entry up by id when it runs instead of holding a pointer, because
    // GetTaskSave can append to the list. A successful Refresh means a record is loaded, so the
    // lookup yields an entry.
    if (!GrantWithClaim(
            copies, "carnival_task", [this, &id] { GetTaskSave(id)->Claimed = true; }, rewardChangedAction))
        return CarnivalRefusal(CarnivalError::FeatureUnavailable, rewards, rewardChangedAction);
    rewards = std::move(copies);
    GameEventBus::OnCarnivalDataChanged.Invoke();
    SendTaskEvent(*task, UserBehaviorTracker::LiveopsActionClaim);
    SendReachEvents(cupsBefore);
    return CarnivalError::None;
}

// A milestone is identified by its cup threshold, in the call and in the record alike: claiming
// the one at 50 cups stores 50. Changing a CupRequired in the configuration therefore detaches it
// from claims already saved.
CarnivalError CarnivalService::ClaimMilestone(int cupRequired, RewardList& rewards,
                                              engine::Action& rewardChangedAction) {
    if (!Refresh(false))
        return CarnivalRefusal(CarnivalError::FeatureUnavailable, rewards, rewardChangedAction);
    if (!IsRunning()) return CarnivalRefusal(CarnivalError::EventEnded, rewards, rewardChangedAction);
    const CarnivalMilestoneConfig* milestone = FindMilestone(cupRequired);
    if (milestone == nullptr)
        return CarnivalRefusal(CarnivalError::MilestoneNotFound, rewards, rewardChangedAction);
    // Asked before claimability, so a repeated claim is told apart from one made too early. It
    // also keeps a threshold from being stored twice.
    if (IsMilestoneClaimed(*milestone))
        return CarnivalRefusal(CarnivalError::MilestoneAlreadyClaimed, rewards, rewardChangedAction);
    if (!IsMilestoneClaimable(*milestone))
        return CarnivalRefusal(CarnivalError::MilestoneNotReady, rewards, rewardChangedAction);
    RewardList copies = CopyCarnivalRewards(milestone->Rewards);
    if (!GrantWithClaim(
            copies, "carnival_milestone",
            [this, cupRequired] { SaveData()->ClaimedMilestones->push_back(cupRequired); },
            rewardChangedAction))
        return CarnivalRefusal(CarnivalError::FeatureUnavailable, rewards, rewardChangedAction);
    rewards = std::move(copies);
    GameEventBus::OnCarnivalDataChanged.Invoke();
    SendMilestoneEvent(*milestone, UserBehaviorTracker::LiveopsActionClaim);
    return CarnivalError::None;
}

CarnivalError CarnivalService::ClaimPack(std::string_view packId, RewardList& rewards,
                                         engine::Action& rewardChangedAction) {
    if (!Refresh(false))
        return CarnivalRefusal(CarnivalError::FeatureUnavailable, rewards, rewardChangedAction);
    if (!IsRunning()) return CarnivalRefusal(CarnivalError::EventEnded, rewards, rewardChangedAction);
    const CarnivalPackConfig* pack = config_->GetPack(packId);
    if (pack == nullptr) return CarnivalRefusal(CarnivalError::PackNotFound, rewards, rewardChangedAction);
    if (!IsDayUnlocked(pack->Day))
        return CarnivalRefusal(CarnivalError::DayLocked, rewards, rewardChangedAction);
    // A priced pack is answered as not found, but only after the day check, so one of a later day
    // gives DayLocked instead.
    if (!pack->IsFree()) return CarnivalRefusal(CarnivalError::PackNotFound, rewards, rewardChangedAction);
    // With a limit of 1, a count of 0 passes and a count of 1 is refused.
    if (GetPackCount(packId) >= pack->Limit)
        return CarnivalRefusal(CarnivalError::PackLimitReached, rewards, rewardChangedAction);
    RewardList copies = CopyCarnivalRewards(pack->Rewards);
    const std::string id(packId);
    if (!GrantWithClaim(
            copies, "reward", [this, &id] { AddPackCount(id); }, rewardChangedAction))
        return CarnivalRefusal(CarnivalError::FeatureUnavailable, rewards, rewardChangedAction);
    rewards = std::move(copies);
    GameEventBus::OnCarnivalDataChanged.Invoke();
    return CarnivalError::None;
}

// Unlike ClaimPack, the kind of pack is checked before its day, so a pack not sold for gems gives
// PackNotFound even while its day is locked.
CarnivalError CarnivalService::BuyPackWithGem(std::string_view packId, RewardList& rewards,
                                              engine::Action& rewardChangedAction) {
    if (!Refresh(false))
        return CarnivalRefusal(CarnivalError::FeatureUnavailable, rewards, rewardChangedAction);
    if (!IsRunning()) return CarnivalRefusal(CarnivalError::EventEnded, rewards, rewardChangedAction);
    const CarnivalPackConfig* pack = config_->GetPack(packId);
    if (pack == nullptr || !pack->IsGemPack())
        return CarnivalRefusal(CarnivalError::PackNotFound, rewards, rewardChangedAction);
    if (!IsDayUnlocked(pack->Day))
        return CarnivalRefusal(CarnivalError::DayLocked, rewards, rewardChangedAction);
    if (GetPackCount(packId) >= pack->Limit)
        return CarnivalRefusal(CarnivalError::PackLimitReached, rewards, rewardChangedAction);
    RewardList copies = CopyCarnivalRewards(pack->Rewards);
    // GrantWithClaim checks this again on the resolved list. Asking here first makes rewards that
    // cannot be claimed report FeatureUnavailable, not NotEnoughGem.
    if (!DataManager::CanClaimRewards(copies))
        return CarnivalRefusal(CarnivalError::FeatureUnavailable, rewards, rewardChangedAction);
    // Owning exactly the price is enough: 100 gems buy a pack costing 100 and leave 0, while 99
    // are refused.
    if (DataManager::GetResourceAmount(ResourceTypes::Gem) < pack->GemCost)
        return CarnivalRefusal(CarnivalError::NotEnoughGem, rewards, rewardChangedAction);
    const int gemCost = pack->GemCost;
    const std::string id(packId);
    // The gems go with the grant, in its save: a refused grant costs nothing.
    auto pay = [this, &id, gemCost] {
        DataManager::ChangeResource(ResourceTypes::Gem, -gemCost, ActiveEvent::Yes, IsSave::No);
        AddPackCount(id);
    };
    if (!GrantWithClaim(copies, "carnival_pack", pay, rewardChangedAction))
        return CarnivalRefusal(CarnivalError::FeatureUnavailable, rewards, rewardChangedAction);
    rewards = std::move(copies);
    GameEventBus::OnCarnivalDataChanged.Invoke();
    return CarnivalError::None;
}

// Runs after the sale, so neither day nor limit is checked here; CanPurchasePack asks those
// beforehand. No Refresh is made either: IsRunning is judged on the record as it stands.
bool CarnivalService::RecordIapPurchase(IAPCategory category) {
    const CarnivalPackConfig* pack = config_ ? config_->GetPackByIap(category) : nullptr;
    if (pack == nullptr || !IsRunning()) return false;
    AddPackCount(pack->PackId);
    Commit();
    return true;
}

// An empty list and no value differ: the first means settled with no rewards to list, the second
// that there is no summary to show. Changes nothing, so it can be called repeatedly.
std::optional<RewardList> CarnivalService::PeekSummary() const {
    const CarnivalSaveData* data = SaveData();
    if (data == nullptr || !data->Settled || data->SummaryShown) return std::nullopt;
    RewardList summary;
    for (const Nested<CarnivalRewardSave>& reward : *data->SummaryRewards) {
        if (reward) summary.push_back(std::make_shared<RewardItem>(reward->ToRewardItem()));
    }
    return summary;
}

// Grants nothing, as settling has already done so; it only closes the summary. A second call stops
// at SummaryShown and asks for no further save.
void CarnivalService::MarkSummaryClaimed() {
    CarnivalSaveData* data = SaveData();
    if (data == nullptr || !data->Settled || data->SummaryShown) return;
    data->SummaryShown = true;
    data->SummaryRewards->clear();
    Commit();
}

// Peeks and closes in one call. The list is built before the saved rewards are cleared, and unlike
// MarkSummaryClaimed no change event is raised.
std::optional<RewardList> CarnivalService::ConsumeSummary() {
    std::optional<RewardList> summary = PeekSummary();
    if (!summary) return std::nullopt;
    CarnivalSaveData* data = SaveData();
    data->SummaryShown = true;
    data->SummaryRewards->clear();
    DataManager::SavePlayerData().Forget();
    return summary;
}

}  // namespace game
