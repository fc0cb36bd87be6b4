// The live-ops events: the screen visit and its clock, the "liveops_" catalogue, and the lucky spin's
// spins, milestones and token economy told as live-ops, resource and currency events.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "data/data_manager.h"
#include "engine/platform/guid.h"
#include "engine/time.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_results.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "services/tracking_event.h"
#include "services/user_behavior_tracker.h"
#include "services/user_behavior_tracker_state.h"

namespace game {
namespace {

// Upper limit, in bytes, for the joined slot list in the spin event.
constexpr size_t kLiveopsSlotResultsLength = 100;

// Flags travel as text, so the events hold "yes" or "no" rather than a boolean.
std::string LiveopsFlag(bool value) {
    return value ? "yes" : "no";
}

// The session id is read from shared state at the moment of the call, so an event that needs it
// must be built before the close clears that state. Callers pass false for events that are not
// tied to a screen visit.
TrackingEvent CreateLiveopsEvent(const std::string& name, const std::string& type, bool withId) {
    TrackingEvent event(name);
    if (withId) event.AddOptionalParameter("liveops_id", UserBehaviorTrackerState::Get().LiveopsSessionId);
    event.AddParameter("liveops_type", type);
    return event;
}

// With the last game-start stage, the stage context as ever; without, the live record's stage.
void SendLiveopsEvent(TrackingEvent& event, bool useLastGameStartStage) {
    // The stage context is added last, after the caller's own parameters, and the event is then
    // sent. This is the single exit for the live-ops events, so callers must have added everything
    // before coming here.
    if (useLastGameStartStage) {
        UserBehaviorTracker::AddStageContext(event);
    } else {
        // Bound by reference to avoid copying the whole record. Without a record both stage
        // numbers are 0.
        const std::optional<PlayerData>& record = DataManager::PlayerData;
        UserBehaviorTracker::AddStageContext(event, record ? record->LevelProgress : 0,
                                             record ? record->LevelDisplay : 0);
    }
    event.TrackEventAnalytics();
}

// Both pointers refer to string literals, so the struct can be returned and copied freely.
struct LuckySpinEarnPlacement {
    const char* Placement;
    const char* Detail;
};

// Maps the way a token was earned to the two placement fields of the resource event. Kinds without
// a case of their own are reported as quest rewards, so a new kind needs a case here to be told
// apart.
LuckySpinEarnPlacement LuckySpinEarnPlacementOf(LuckySpinTokenEarn kind) {
    switch (kind) {
        case LuckySpinTokenEarn::DailyFree:
            return {"reward", "lucky_spin_daily_free"};
        case LuckySpinTokenEarn::Ads:
            return {"watch_ads", "lucky_spin_ads_token"};
        case LuckySpinTokenEarn::GemPurchase:
            return {"purchase", "lucky_spin_gem_purchase"};
        case LuckySpinTokenEarn::Spin:
            return {"reward", "lucky_spin_spin_reward"};
        case LuckySpinTokenEarn::Milestone:
            return {"reward", "lucky_spin_milestone"};
        case LuckySpinTokenEarn::Exchange:
            return {"reward", "lucky_spin_exchange_reward"};
        case LuckySpinTokenEarn::SessionEnd:
            return {"reward", "lucky_spin_session_end"};
        default:
            return {"reward", "lucky_spin_quest"};
    }
}

}  // namespace

std::string UserBehaviorTracker::GetLiveopsType(FortuneType fortuneType) {
    // Only the equipment and pet fortunes count as the wheel. Others give an empty type, which the
    // senders below treat as a signal to send nothing, so callers may pass the result on
    // unchecked.
    return fortuneType == FortuneType::Equipment || fortuneType == FortuneType::Pet ? LiveopsTypeWheel : "";
}

// Returns a reference into the shared state: it turns empty on close and changes on the next open.
// Copy it to keep the id of one visit.
const std::string& UserBehaviorTracker::LiveopsSessionId() {
    return UserBehaviorTrackerState::Get().LiveopsSessionId;
}

// Sent without a session id, even if a screen happens to be open at the time.
void UserBehaviorTracker::SendLiveopsUnlockTracking(const std::string& type, bool useLastGameStartStage) {
    if (type.empty()) return;
    TrackingEvent event = CreateLiveopsEvent("liveops_unlock", type, false);
    SendLiveopsEvent(event, useLastGameStartStage);
}

// Starts a screen visit: a new id, its type and a clock running from zero. The state is set before
// the event is built, so the open event already carries the new id.
void UserBehaviorTracker::SendLiveopsOpenTracking(const std::string& type, int tokenBalance,
                                                  std::optional<int> eventDay, bool useLastGameStartStage) {
    UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    // Opening the same type again during its visit is ignored, which keeps the id and the clock. A
    // different type starts over with a new id and a zeroed clock.
    if (type.empty() || (!state.LiveopsSessionId.empty() && state.LiveopsSessionType == type)) return;
    state.LiveopsSessionId = engine::Guid::NewGuid().ToStringN();
    state.LiveopsSessionType = type;
    state.LiveopsElapsedSeconds = 0;
    state.LiveopsResumedAt = engine::Time::realtimeSinceStartup();
    TrackingEvent event = CreateLiveopsEvent("liveops_open", type, true);
    if (eventDay) event.AddParameter("event_day", static_cast<int32_t>(*eventDay));
    event.AddParameter("token_balance", static_cast<int32_t>(tokenBalance));
    SendLiveopsEvent(event, useLastGameStartStage);
}

// Banks the time since the last resume. Opened at 10.0 s, paused at 25.5, resumed at 40.0 and
// closed at 44.25, a visit has 15.5 + 4.25 = 19.75 s, reported as 19750 ms.
void UserBehaviorTracker::PauseLiveopsClock() {
    UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    // A negative resume time means the clock is stopped, so a second pause adds nothing.
    if (state.LiveopsSessionId.empty() || state.LiveopsResumedAt < 0) return;
    state.LiveopsElapsedSeconds += engine::Time::realtimeSinceStartup() - state.LiveopsResumedAt;
    state.LiveopsResumedAt = -1.0;
}

void UserBehaviorTracker::ResumeLiveopsClock() {
    UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    // A clock already running is left alone; restarting it would lose the time since the last
    // resume that has not been banked yet.
    if (state.LiveopsSessionId.empty() || state.LiveopsResumedAt >= 0) return;
    state.LiveopsResumedAt = engine::Time::realtimeSinceStartup();
}

void UserBehaviorTracker::SendLiveopsCloseTracking(const std::string& type, int tokenBalance,
                                                   std::optional<int> eventDay, bool useLastGameStartStage) {
    UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    // A close counts only for the type that is open, so a late or repeated close from another
    // screen can't end the current visit.
    if (state.LiveopsSessionId.empty() || state.LiveopsSessionType != type) return;
    // Banks the last running stretch before the duration is read. If the clock was already paused
    // this does nothing, and either way it ends up stopped.
    PauseLiveopsClock();
    TrackingEvent event = CreateLiveopsEvent("liveops_close", type, true);
    if (eventDay) event.AddParameter("event_day", static_cast<int32_t>(*eventDay));
    // nearbyint rounds half to even in the default rounding mode; a clock fault reports 0.
    const double milliseconds = std::nearbyint(state.LiveopsElapsedSeconds * 1000.0);
    // The range check must come before the cast, since converting an out-of-range or NaN double to
    // int32_t is undefined. INT32_MAX milliseconds is a little under 25 days.
    const bool usable = std::isfinite(milliseconds) && milliseconds >= 0 && milliseconds <= INT32_MAX;
    event.AddParameter("liveops_duration", static_cast<int32_t>(usable ? milliseconds : 0));
    event.AddParameter("token_balance", static_cast<int32_t>(tokenBalance));
    SendLiveopsEvent(event, useLastGameStartStage);
    // Cleared only after sending, because the close event reads the id from this state. From here
    // pause and resume do nothing until the next open.
    state.LiveopsSessionId.clear();
    state.LiveopsSessionType.clear();
    state.LiveopsElapsedSeconds = 0;
}

// Carries the id of whichever visit is open, without checking that its type matches the one given.
// The day and the lock flag are added only when the caller supplies them.
void UserBehaviorTracker::SendLiveopsButtonClickTracking(
    const std::string& type, const std::string& buttonName, std::optional<int> eventDay,
    const std::string& buttonDetail, std::optional<bool> isLocked, bool useLastGameStartStage) {
    if (type.empty()) return;
    TrackingEvent event = CreateLiveopsEvent("liveops_button_click", type, true);
    if (eventDay) event.AddParameter("event_day", static_cast<int32_t>(*eventDay));
    event.AddParameter("button_name", buttonName);
    event.AddOptionalParameter("button_detail", buttonDetail);
    if (isLocked) event.AddParameter("is_locked", LiveopsFlag(*isLocked));
    SendLiveopsEvent(event, useLastGameStartStage);
}

// The stage comes from the live player record, not from the last game start.
void UserBehaviorTracker::SendLiveopsSpinTracking(const std::string& type, int spinType,
                                                  const std::vector<std::string>& slotIds, bool isSpecialHit,
                                                  bool isPity) {
    if (type.empty()) return;
    TrackingEvent event = CreateLiveopsEvent("liveops_spin", type, true);
    event.AddParameter("spin_type", static_cast<int32_t>(spinType));
    event.AddParameter("slot_results", JoinSlotResults(slotIds));
    event.AddParameter("is_special_hit", LiveopsFlag(isSpecialHit));
    event.AddParameter("is_pity", LiveopsFlag(isPity));
    SendLiveopsEvent(event, false);
}

void UserBehaviorTracker::SendLiveopsQuestTracking(const std::string& type, const std::string& questId,
                                                   bool claimed) {
    if (type.empty()) return;
    TrackingEvent event = CreateLiveopsEvent("liveops_quest", type, true);
    event.AddParameter("quest_id", questId);
    // A quest reports either its completion or its claim; a milestone, below, uses reach in place
    // of complete.
    event.AddParameter("action", std::string(claimed ? LiveopsActionClaim : LiveopsActionComplete));
    SendLiveopsEvent(event, false);
}

void UserBehaviorTracker::SendLiveopsMilestoneTracking(const std::string& type, int milestoneIndex,
                                                       bool claimed) {
    // Milestone numbers start at 1, so 0 or less means there is no such milestone and nothing is
    // sent. The lucky spin lookup further down relies on this.
    if (type.empty() || milestoneIndex <= 0) return;
    TrackingEvent event = CreateLiveopsEvent("liveops_milestone", type, true);
    event.AddParameter("milestone_index", static_cast<int32_t>(milestoneIndex));
    event.AddParameter("action", std::string(claimed ? LiveopsActionClaim : LiveopsActionReach));
    SendLiveopsEvent(event, false);
}

// Season variant of the quest event: the caller names the action itself, and the stage is that of
// the last game start.
void UserBehaviorTracker::SendLiveopsSeasonQuestTracking(const std::string& type, int eventDay,
                                                         const std::string& questId, int questDay,
                                                         bool isDayUnlocked, const std::string& action,
                                                         int tokenBalance) {
    if (type.empty()) return;
    // An automatic claim is sent without a session id; the other actions carry the current one.
    TrackingEvent event = CreateLiveopsEvent("liveops_quest", type, action != LiveopsActionAutoClaim);
    event.AddParameter("event_day", static_cast<int32_t>(eventDay));
    event.AddParameter("quest_id", questId);
    event.AddParameter("quest_day", static_cast<int32_t>(questDay));
    event.AddParameter("is_day_unlocked", LiveopsFlag(isDayUnlocked));
    event.AddParameter("action", action);
    event.AddParameter("token_balance", static_cast<int32_t>(tokenBalance));
    SendLiveopsEvent(event, true);
}

void UserBehaviorTracker::SendLiveopsSeasonMilestoneTracking(const std::string& type, int eventDay,
                                                             int milestoneIndex, int milestonePoint,
                                                             const std::string& action, int tokenBalance) {
    // The same rule as for plain milestones: the index starts at 1, and anything lower drops the
    // event.
    if (type.empty() || milestoneIndex <= 0) return;
    TrackingEvent event = CreateLiveopsEvent("liveops_milestone", type, action != LiveopsActionAutoClaim);
    event.AddParameter("event_day", static_cast<int32_t>(eventDay));
    event.AddParameter("milestone_index", static_cast<int32_t>(milestoneIndex));
    event.AddParameter("milestone_point", static_cast<int32_t>(milestonePoint));
    event.AddParameter("action", action);
    event.AddParameter("token_balance", static_cast<int32_t>(tokenBalance));
    SendLiveopsEvent(event, true);
}

// Joins the ids with commas and shortens the result to at most 100 bytes, dropping whole ids from
// the end where it can.
std::string UserBehaviorTracker::JoinSlotResults(const std::vector<std::string>& slotIds) {
    std::string joined;
    for (const std::string& id : slotIds) {
        // Compares addresses, not text, so a repeated slot id still gets its comma.
        if (&id != &slotIds.front()) joined += ",";
        joined += id;
    }
    if (joined.size() <= kLiveopsSlotResultsLength) return joined;
    // The search may start on byte 100 itself, since a comma there means exactly 100 bytes of
    // whole ids come before it. Eleven ids of 9 characters make 109 bytes; the last comma in range
    // is at 99, which leaves ten whole ids.
    const size_t comma = joined.rfind(',', kLiveopsSlotResultsLength);
    // With no comma in range, or only one at the very start, there is no whole id to keep, so the
    // text is cut at the limit.
    if (comma == std::string::npos || comma == 0) return joined.substr(0, kLiveopsSlotResultsLength);
    return joined.substr(0, comma);
}

// Reward types other than the equipment and pet tokens fall through to the spin token. The balance
// lookup below has the same fallback, so name and balance stay paired.
std::string UserBehaviorTracker::GetLuckySpinTokenName(RewardType tokenType) {
    if (tokenType == RewardType::EquipmentToken) return "equipment_token";
    if (tokenType == RewardType::PetToken) return "pet_token";
    return "spin_token";
}

int UserBehaviorTracker::GetLuckySpinTokenBalance(RewardType tokenType) {
    // Either the player record or its lucky spin part may be absent; both cases report a balance
    // of 0.
    if (!DataManager::PlayerData || !DataManager::PlayerData->LuckySpinData) return 0;
    const LuckySpinSaveData& save = *DataManager::PlayerData->LuckySpinData;
    if (tokenType == RewardType::PetToken) return save.PetTokenAmount;
    if (tokenType == RewardType::EquipmentToken) return save.EquipmentTokenAmount;
    return save.TokenAmount;
}

// Folds a whole batch into one spin event, with the number of results as its spin type. The
// special and pity flags are set if at least one spin in the batch earned them.
void UserBehaviorTracker::SendLuckySpinLiveopsSpinTracking(const LuckySpinBatchResult& batch,
                                                           int pityBefore) {
    if (batch.Results.empty()) return;
    const LuckySpinWheelPtr wheel = LuckySpinRuntime::CurrentWheel();
    const int pityThreshold = wheel ? wheel->PityThreshold : 0;
    std::vector<std::string> slots;
    bool pityHit = false;
    bool specialHit = false;
    // Must start from the count before the batch, since each spin is judged by the count it began
    // with.
    int running = pityBefore;
    for (const LuckySpinResult& result : batch.Results) {
        slots.push_back(result.Slot.SlotId);
        // A spin is a pity hit when it is the one that reaches the threshold. With a threshold of
        // 10 and 8 before the batch, the first spin fails 8 >= 9; if it leaves the count at 9, the
        // second passes. Without a wheel the flag stays false.
        if (wheel && running >= pityThreshold - 1) pityHit = true;
        if (result.Slot.IsSpecial) specialHit = true;
        // Takes the count stored in the result rather than adding one, so resets within the batch
        // are followed. The results must therefore be in spin order.
        running = result.PityCountAfterSpin;
    }
    SendLiveopsSpinTracking(LiveopsTypeLuckySpin, static_cast<int>(batch.Results.size()), slots, specialHit,
                            pityHit);
}

void UserBehaviorTracker::SendLuckySpinLiveopsMilestoneTracking(const std::string& milestoneId) {
    const LuckySpinWheelPtr wheel = LuckySpinRuntime::CurrentWheel();
    // Stays 0 when there is no wheel or no match, and the milestone sender then drops the event.
    int index = 0;
    if (wheel) {
        const auto found = std::ranges::find_if(wheel->Milestones, [&](const auto& milestone) {
            return milestone && milestone->MilestoneId == milestoneId;
        });
        // Position in the wheel's list plus one, so the first milestone is 1. Null entries are
        // skipped in the match but still take up a position.
        if (found != wheel->Milestones.end()) index = static_cast<int>(found - wheel->Milestones.begin()) + 1;
    }
    SendLiveopsMilestoneTracking(LiveopsTypeLuckySpin, index, true);
}

// Adds up each token type over all the rewards and reports the three types one by one, including
// those whose sum is 0. Balances are read from the save during the call, so they include these
// rewards only if the caller has already granted them.
void UserBehaviorTracker::SendLuckySpinTokenEarnTracking(const std::vector<RewardItem>* rewards,
                                                         LuckySpinTokenEarn kind) {
    if (rewards == nullptr) return;
    constexpr RewardType kTokens[] = {RewardType::SpinToken, RewardType::EquipmentToken,
                                      RewardType::PetToken};
    const LuckySpinEarnPlacement placement = LuckySpinEarnPlacementOf(kind);
    for (RewardType token : kTokens) {
        // Summed in 64 bits so that many large rewards can't overflow, then limited to the int
        // range: a negative sum becomes 0 and a larger one INT32_MAX.
        int64_t amount = 0;
        for (const RewardItem& reward : *rewards)
            if (reward.RewardType == token) amount += reward.Quantity;
        const int clamped = static_cast<int>(std::clamp<int64_t>(amount, 0, INT32_MAX));
        SendResourceEarnTracking("item", GetLuckySpinTokenName(token), clamped,
                                 GetLuckySpinTokenBalance(token), placement.Placement, placement.Detail);
    }
}

// Reports the spend first, then the tokens won.
void UserBehaviorTracker::SendLuckySpinSpinEconomyTracking(const LuckySpinBatchResult& batch,
                                                           int tokensBefore) {
    // The balance after the spend is computed, not read, so tokens won by the same batch don't
    // blur it: 12 before and a cost of 10 give 2.
    SendResourceUseTracking("item", "spin_token", batch.TokenCost, tokensBefore - batch.TokenCost,
                            "lucky_spin_spin");
    // Flattens the rewards of all spins into one list of copies, leaving out null entries, so each
    // token type is reported once per batch rather than once per spin.
    std::vector<RewardItem> rewards;
    for (const LuckySpinResult& result : batch.Results)
        for (const RewardItemPtr& reward : result.Rewards)
            if (reward) rewards.push_back(*reward);
    SendLuckySpinTokenEarnTracking(&rewards, LuckySpinTokenEarn::Spin);
}

// The spend needs the offer from the current wheel for its cost; the earned tokens do not. With no
// wheel or an unknown offer id, only the earnings are reported.
void UserBehaviorTracker::SendLuckySpinExchangeEconomyTracking(const std::string& offerId,
                                                               const std::vector<RewardItem>* rewards) {
    const LuckySpinWheelPtr wheel = LuckySpinRuntime::CurrentWheel();
    if (wheel) {
        const auto offer = std::ranges::find_if(
            wheel->ExchangeOffers, [&](const auto& entry) { return entry && entry->OfferId == offerId; });
        if (offer != wheel->ExchangeOffers.end())
            SendResourceUseTracking("item", GetLuckySpinTokenName(wheel->ExchangeTokenType), (*offer)->Cost,
                                    GetLuckySpinTokenBalance(wheel->ExchangeTokenType),
                                    "lucky_spin_exchange");
    }
    // A null reward list is accepted here, because the earn report returns at once on null.
    SendLuckySpinTokenEarnTracking(rewards, LuckySpinTokenEarn::Exchange);
}

// The caller must note the gem count before paying, while the count afterwards is read here, so
// call this once the gems have been deducted. The cost comes from the service's config, and
// without a service or config nothing is sent.
void UserBehaviorTracker::SendLuckySpinGemSpendTracking(int gemsBefore) {
    const std::shared_ptr<LuckySpinService>& service = LuckySpinRuntime::Service();
    if (!service || !service->Config()) return;
    SendSpendVirtualCurrencyTracking("Gem", service->Config()->GemPurchase.GemCost, gemsBefore,
                                     DataManager::GetResourceAmount(ResourceTypes::Gem),
                                     "lucky_spin_buy_token", "spin_token");
}

}  // namespace game
