// The Fortune service's tokens, spins with the pity guarantee, milestones and their settlement at a
// session's end, and the reward helpers its claims share.
#include <algorithm>
#include <climits>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "events/fortune/service/fortune_service.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

// Takes the batch by value and hands it back marked as failed, so each refusal in Spin fits into a
// single return.
FortuneBatchResult FailFortuneBatch(FortuneBatchResult batch, FortuneError error) {
    batch.Success = false;
    batch.Error = error;
    return batch;
}

bool HoldsId(const List<Text>& ids, const std::string& id) {
    // A missing list holds nothing, so a state that has no claimed ids yet reads as unclaimed.
    return ids && std::find(ids->begin(), ids->end(), Text{id}) != ids->end();
}

// Nothing is spent or marked on rewards the reward path cannot take (an equipment it refuses, a pet change
// under way).
bool FortuneCanGrant(const RewardList& rewards) {
    // An empty list is accepted without asking, since there is nothing the reward path could
    // refuse.
    return rewards.empty() || DataManager::CanClaimRewards(rewards);
}

}  // namespace

const char* FortuneErrorName(FortuneError error) {
    // Without a default case the compiler can warn about an enumerator that has no name here; a
    // value outside the enum falls through to Unknown.
    switch (error) {
        case FortuneError::None:
            return "None";
        case FortuneError::FeatureUnavailable:
            return "FeatureUnavailable";
        case FortuneError::NotActive:
            return "NotActive";
        case FortuneError::InvalidConfig:
            return "InvalidConfig";
        case FortuneError::InvalidSpinCount:
            return "InvalidSpinCount";
        case FortuneError::NotEnoughToken:
            return "NotEnoughToken";
        case FortuneError::MilestoneNotFound:
            return "MilestoneNotFound";
        case FortuneError::MilestoneNotReady:
            return "MilestoneNotReady";
        case FortuneError::MilestoneAlreadyClaimed:
            return "MilestoneAlreadyClaimed";
        case FortuneError::ExchangeOfferNotFound:
            return "ExchangeOfferNotFound";
        case FortuneError::NotEnoughExchangeToken:
            return "NotEnoughExchangeToken";
        case FortuneError::QuestNotFound:
            return "QuestNotFound";
        case FortuneError::QuestNotReady:
            return "QuestNotReady";
        case FortuneError::QuestAlreadyClaimed:
            return "QuestAlreadyClaimed";
        case FortuneError::DailyLimitReached:
            return "DailyLimitReached";
        case FortuneError::DailyFreeRequired:
            return "DailyFreeRequired";
        case FortuneError::NotEnoughGem:
            return "NotEnoughGem";
    }
    return "Unknown";
}

// --- tokens ---

int32_t FortuneService::GetSpinTokenAmount() const {
    return DataManager::GetResourceAmount(ResourceTypes::FortuneSpinToken);
}

// Each wheel's logic names its own exchange token, while spin tokens are one balance shared by all
// wheels.
int32_t FortuneService::GetExchangeTokenAmount(FortuneType type) const {
    const FortuneBaseLogic* logic = GetLogic(type);
    return logic != nullptr ? logic->GetTokenAmount() : 0;
}

bool FortuneService::AddSpinToken(int32_t amount) {
    return ChangeToken(ResourceTypes::FortuneSpinToken, amount);
}

bool FortuneService::AddExchangeToken(FortuneType type, int32_t amount) {
    const FortuneBaseLogic* logic = GetLogic(type);
    return logic != nullptr && ChangeToken(logic->TokenResource(), amount);
}

bool FortuneService::TryConsumeSpinToken(int32_t amount) {
    return TryConsumeToken(ResourceTypes::FortuneSpinToken, amount);
}

bool FortuneService::TryConsumeExchangeToken(FortuneType type, int32_t amount) {
    const FortuneBaseLogic* logic = GetLogic(type);
    return logic != nullptr && TryConsumeToken(logic->TokenResource(), amount);
}

bool FortuneService::ChangeToken(ResourceTypes resource, int32_t amount) {
    // Only additions pass: an amount under 1 is refused, so a negative number cannot take tokens
    // away by this route.
    if (amount < 1 || !available_ || !DataManager::PlayerData) return false;
    DataManager::ChangeResource(resource, amount, ActiveEvent::Yes, IsSave::Yes);
    RaiseDataChanged();
    return true;
}

bool FortuneService::TryConsumeToken(ResourceTypes resource, int32_t amount) {
    if (amount < 1 || !available_ || !DataManager::PlayerData) return false;
    // All or nothing: when the balance is short, no part of it is taken. The test for amounts
    // under 1 above matters here too, since subtracting a negative amount would add tokens.
    if (DataManager::GetResourceAmount(resource) < amount) return false;
    DataManager::ChangeResource(resource, -amount, ActiveEvent::Yes, IsSave::Yes);
    RaiseDataChanged();
    return true;
}

// --- spins ---

bool FortuneService::ValidateData(const FortuneSO* wheel) {
    // The gate for everything that draws. ResolveSlotIndex and Spin dereference the slots without
    // testing them, so they rely on this having passed for the same wheel.
    const FortuneData* data = wheel != nullptr ? wheel->Data() : nullptr;
    if (data == nullptr || data->Slots.empty()) return false;
    int specials = 0;
    for (const std::optional<FortuneSlotConfig>& slot : data->Slots) {
        // Written as a negated comparison so that a weight that is not a number is refused along
        // with zero and negative ones.
        if (!slot || !(slot->Weight > 0.0f) || slot->Rewards.empty()) return false;
        if (slot->IsSpecial) ++specials;
    }
    // Exactly one special slot, because the pity guarantee has to know which slot to give.
    return specials == 1;
}

int32_t FortuneService::ResolveSlotIndex(const FortuneSO& wheel, int32_t pity) {
    // With a threshold of 10, nine misses in a row bring pity to 9, and the tenth spin takes the
    // special slot without a roll.
    if (pity >= wheel.PityThreshold() - 1) return wheel.GetSpecialSlotIndex();
    const FortuneSlotList& slots = wheel.Data()->Slots;
    double total = 0.0;
    for (const std::optional<FortuneSlotConfig>& slot : slots) total += static_cast<double>(slot->Weight);
    // For weights 50, 30 and 20 and a random value of 0.6 the roll is 60. It is not below 50 but
    // is below 80, so slot 1 wins; each slot owns a stretch as long as its weight.
    const double roll = total * random_();
    double running = 0.0;
    for (size_t i = 0; i < slots.size(); ++i) {
        running += static_cast<double>(slots[i]->Weight);
        if (roll < running) return static_cast<int32_t>(i);
    }
    // Reached only when the roll is not below the full sum, for example when a random source
    // returns 1; the last slot then takes the spin.
    return static_cast<int32_t>(slots.size()) - 1;
}

// Works in two phases. First all draws are made against a local pity count, with nothing spent or
// stored; then, once their rewards are known to be acceptable, the tokens go, the state changes
// and the rewards are granted. Any refusal therefore leaves balance and progress as they were.
FortuneBatchResult FortuneService::Spin(FortuneType type, int32_t count, bool deferRewardNotifications) {
    FortuneBatchResult batch;
    if (!IsActive(type)) return FailFortuneBatch(std::move(batch), FortuneError::NotActive);
    if (count < 1) return FailFortuneBatch(std::move(batch), FortuneError::InvalidSpinCount);
    const FortuneSO* wheel = GetData(type);
    if (!ValidateData(wheel)) return FailFortuneBatch(std::move(batch), FortuneError::InvalidConfig);
    // In 64 bits: a price past the 32-bit range is more than any balance holds.
    const int64_t cost = static_cast<int64_t>(count) * config_->SingleSpinCost;
    // Comparing with INT32_MAX first also makes the later casts of the cost to 32 bits lossless.
    if (cost > INT32_MAX || GetSpinTokenAmount() < cost)
        return FailFortuneBatch(std::move(batch), FortuneError::NotEnoughToken);

    FortuneStateSaveData& state = *repository_.GetOrCreateState(type);
    const int32_t threshold = wheel->PityThreshold();
    int32_t pity = state.PityCount;
    std::vector<FortuneSpinResult> draws;
    draws.reserve(static_cast<size_t>(count));
    RewardList owed;
    for (int32_t i = 0; i < count; ++i) {
        FortuneSpinResult draw;
        // The same condition as in ResolveSlotIndex; the two must change together, or results
        // would be reported as guaranteed when they were rolled.
        draw.IsPity = pity >= threshold - 1;
        draw.SlotIndex = ResolveSlotIndex(*wheel, pity);
        // Points into the wheel's config rather than copying the slot, so a result is usable only
        // as long as that config lives.
        draw.Slot = &*wheel->Data()->Slots[static_cast<size_t>(draw.SlotIndex)];
        draw.Rewards = CloneRewards(draw.Slot->Rewards);
        // A special slot resets the count whether it was guaranteed or rolled. With a threshold of
        // 10 and pity 8, two spins that start with a miss go to 9 and then, through the guarantee,
        // back to 0.
        draw.PityCountAfterSpin = draw.Slot->IsSpecial ? 0 : pity + 1;
        pity = draw.PityCountAfterSpin;
        // Collects the rewards of the whole batch, so that the check below judges them together
        // and not draw by draw.
        owed.insert(owed.end(), draw.Rewards.begin(), draw.Rewards.end());
        draws.push_back(std::move(draw));
    }
    if (!FortuneCanGrant(owed)) return FailFortuneBatch(std::move(batch), FortuneError::InvalidConfig);

    DataManager::ChangeResource(ResourceTypes::FortuneSpinToken, -static_cast<int32_t>(cost),
                                ActiveEvent::Yes, IsSave::Yes);
    // Stored only now, after the check; had the loop written to the state directly, a refused
    // batch would have moved the player's pity.
    state.PityCount = pity;
    const int32_t oldTotal = state.TotalSuccessfulSpins;
    state.TotalSuccessfulSpins += count;
    for (FortuneSpinResult& draw : draws) {
        // The rewards are granted draw by draw, and the resulting actions are chained into one for
        // the caller to run.
        batch.RewardChangedAction =
            ChainActions(batch.RewardChangedAction,
                         GrantRewards(draw.Rewards, "fortune_spin", deferRewardNotifications).action);
    }
    batch.Results = std::move(draws);
    batch.Success = true;
    batch.TokenCost = static_cast<int32_t>(cost);
    repository_.Save();
    // Reads batch.Results because the local draws were moved into it above.
    TrackSpin(*wheel, batch.Results, oldTotal, state.TotalSuccessfulSpins);
    RaiseDataChanged();
    return batch;
}

void FortuneService::TrackSpin(const FortuneSO& wheel, const std::vector<FortuneSpinResult>& draws,
                               int32_t oldTotal, int32_t newTotal) const {
    const std::string type = UserBehaviorTracker::LiveopsTypeWheel;
    std::vector<std::string> slotIds;
    bool special = false;
    bool pity = false;
    for (const FortuneSpinResult& draw : draws) {
        slotIds.push_back(draw.Slot->SlotId);
        special = special || draw.Slot->IsSpecial;
        pity = pity || draw.IsPity;
    }
    UserBehaviorTracker::SendLiveopsSpinTracking(type, static_cast<int>(draws.size()), slotIds, special,
                                                 pity);
    const FortuneMilestoneList* milestones = wheel.Milestones();
    if (milestones == nullptr) return;
    for (size_t p = 0; p < milestones->size(); ++p) {
        const std::optional<FortuneMilestoneConfig>& milestone = (*milestones)[p];
        // Reports the milestones this batch crossed, those above the old total and up to the new
        // one. Going from 8 to 12 spins reports 8 no more, but does report 10 and 12, so each
        // crossing is sent once however large the batch.
        if (milestone && oldTotal < milestone->RequiredSpins && milestone->RequiredSpins <= newTotal)
            UserBehaviorTracker::SendLiveopsMilestoneTracking(type, static_cast<int>(p) + 1, false);
    }
}

// --- milestones ---

FortuneStateSaveData* FortuneService::ExistingState(FortuneType type) const {
    // Looks a state up without creating it, which lets const queries run for a wheel that was
    // never played. Null covers the type None, a missing save, a missing map and an empty entry
    // alike.
    FortuneSaveData* data = type != FortuneType::None ? SaveData() : nullptr;
    if (data == nullptr || !data->StateByType) return nullptr;
    Nested<FortuneStateSaveData>* state = data->StateByType->Find(static_cast<int32_t>(type));
    return state != nullptr && *state ? &**state : nullptr;
}

int32_t FortuneService::GetTotalSpins(FortuneType type) const {
    const FortuneStateSaveData* state = ExistingState(type);
    return state != nullptr ? state->TotalSuccessfulSpins : 0;
}

int32_t FortuneService::GetPityCount(FortuneType type) const {
    const FortuneStateSaveData* state = ExistingState(type);
    return state != nullptr ? state->PityCount : 0;
}

int32_t FortuneService::GetGuaranteedIn(FortuneType type) const {
    const FortuneSO* wheel = GetData(type);
    if (wheel == nullptr) return 0;
    // Counts the spin that will hit: with a threshold of 10, pity 0 gives 10 and pity 9 gives 1.
    // The floor keeps it at 1 when a lowered threshold is already behind the stored count.
    return std::max(1, wheel->PityThreshold() - GetPityCount(type));
}

bool FortuneService::IsMilestoneClaimed(FortuneType type, const std::string& milestoneId) const {
    const FortuneStateSaveData* state = ExistingState(type);
    return state != nullptr && HoldsId(state->ClaimedMilestoneIds, milestoneId);
}

bool FortuneService::HasClaimableMilestone(FortuneType type) const {
    const FortuneSO* wheel = GetData(type);
    const FortuneMilestoneList* milestones = wheel != nullptr ? wheel->Milestones() : nullptr;
    const FortuneStateSaveData* state = ExistingState(type);
    if (milestones == nullptr || state == nullptr) return false;
    return std::any_of(milestones->begin(), milestones->end(), [state](const auto& milestone) {
        // The same test as the collecting loop in ClaimMilestone, applied to the stored total; it
        // does not ask whether the wheel is active.
        return milestone && milestone->RequiredSpins <= state->TotalSuccessfulSpins &&
               !HoldsId(state->ClaimedMilestoneIds, milestone->MilestoneId);
    });
}

FortuneError FortuneService::ClaimMilestone(FortuneType type, const std::string& milestoneId,
                                            RewardList& rewards, engine::Action& rewardChangedAction) {
    rewards.clear();
    rewardChangedAction = {};
    // The requested id only decides whether the claim is allowed. Once it is, every reached and
    // unclaimed milestone is claimed with it: at 30 spins, claiming the one at 10 also takes the
    // one at 20 and leaves the one at 50.
    if (!IsActive(type)) return FortuneError::NotActive;
    const FortuneSO* wheel = GetData(type);
    const FortuneMilestoneConfig* milestone = wheel != nullptr ? wheel->GetMilestone(milestoneId) : nullptr;
    if (milestone == nullptr) return FortuneError::MilestoneNotFound;
    FortuneStateSaveData& state = *repository_.GetOrCreateState(type);
    if (HoldsId(state.ClaimedMilestoneIds, milestoneId)) return FortuneError::MilestoneAlreadyClaimed;
    if (state.TotalSuccessfulSpins < milestone->RequiredSpins) return FortuneError::MilestoneNotReady;

    std::vector<std::string> reached;
    std::vector<int> positions;
    RewardList owed;
    const FortuneMilestoneList& milestones = *wheel->Milestones();
    for (size_t p = 0; p < milestones.size(); ++p) {
        const std::optional<FortuneMilestoneConfig>& each = milestones[p];
        if (!each || HoldsId(state.ClaimedMilestoneIds, each->MilestoneId) ||
            each->RequiredSpins > state.TotalSuccessfulSpins)
            continue;
        reached.push_back(each->MilestoneId);
        positions.push_back(static_cast<int>(p) + 1);
        const RewardList copies = CloneRewards(each->Rewards);
        owed.insert(owed.end(), copies.begin(), copies.end());
    }
    // Checked before anything is marked: a reward the reward path would refuse leaves the milestones open.
    if (!FortuneCanGrant(owed)) return FortuneError::InvalidConfig;
    std::vector<Text>& claimed = *state.ClaimedMilestoneIds;
    // The new ids go to the end of the list, which the undo below depends on.
    claimed.insert(claimed.end(), reached.begin(), reached.end());
    const SilentRewardGrant grant = GrantRewards(owed, "fortune_milestone", true);
    if (grant.refused) {
        // Cuts off exactly the ids just appended, so the milestones can be claimed again and older
        // claims stay.
        claimed.resize(claimed.size() - reached.size());
        return FortuneError::InvalidConfig;
    }
    // Sent only after the grant succeeded, one event for each milestone taken along and not just
    // for the requested one.
    for (int position : positions)
        UserBehaviorTracker::SendLiveopsMilestoneTracking(UserBehaviorTracker::LiveopsTypeWheel, position,
                                                          true);
    rewards = std::move(owed);
    rewardChangedAction = grant.action;
    repository_.Save();
    RaiseDataChanged();
    return FortuneError::None;
}

void FortuneService::SettleMilestones(FortuneSaveData& data, FortuneType type) {
    // Turns milestones that were reached but not claimed into pending rewards when a session ends.
    // Nothing is granted or saved here; the records go into the save data, and CommitChange stores
    // them at the end of the sync.
    const FortuneSO* wheel = GetData(type);
    const FortuneMilestoneList* milestones = wheel != nullptr ? wheel->Milestones() : nullptr;
    const FortuneStateSaveData* state = ExistingState(type);
    if (milestones == nullptr || state == nullptr) return;
    for (const std::optional<FortuneMilestoneConfig>& milestone : *milestones) {
        // Milestones already claimed are left out, so a reward taken during the session is not
        // owed a second time.
        if (!milestone || milestone->Rewards.empty() || milestone->MilestoneId.empty() ||
            state->TotalSuccessfulSpins < milestone->RequiredSpins ||
            HoldsId(state->ClaimedMilestoneIds, milestone->MilestoneId))
            continue;
        for (const RewardItemPtr& reward : milestone->Rewards) {
            // A bad reward is skipped by itself, while the milestone's other rewards are still
            // recorded.
            if (!reward || reward->Quantity <= 0 || reward->RewardType == RewardType::None) continue;
            FortunePendingRewardSaveData pending;
            pending.FortuneTypeId = static_cast<int32_t>(type);
            // Milestones share the pending list with the quests, so the milestone's id goes into
            // the quest id field.
            pending.QuestId = milestone->MilestoneId;
            pending.RewardTypeId = static_cast<int32_t>(reward->RewardType);
            pending.ItemId = reward->ItemId;
            pending.Quantity = reward->Quantity;
            pending.RarityTypeId = static_cast<int32_t>(reward->RarityType);
            data.PendingQuestRewards->emplace_back(pending);
        }
    }
}

void FortuneService::DebugAddSpins(FortuneType type, int32_t amount) {
    FortuneStateSaveData* state = repository_.GetOrCreateState(type);
    if (state == nullptr) return;
    // Added in 64 bits and then limited, so neither end can wrap: a total of 5 with an amount of
    // -10 becomes 0. Pity is left as it is.
    state->TotalSuccessfulSpins = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(state->TotalSuccessfulSpins) + amount, 0, INT32_MAX));
    repository_.Save();
    RaiseDataChanged();
}

// --- shared helpers ---

SilentRewardGrant FortuneService::GrantRewards(RewardList& rewards, const std::string& sourceTag,
                                               bool defer) {
    // The single way the claims in these files grant rewards. With defer set, the callers pass the
    // returned action on, and they test refused to undo what they had already taken or marked.
    return GrantRewardsSilently(rewards, sourceTag, "Fortune", defer);
}

}  // namespace game
