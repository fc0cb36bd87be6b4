/*
 * Watches the end times in the player record and announces each pass that runs out. Init hooks the
 * check to the second tick, to record validation and to store information; Dispose unhooks the
 * same three. The check compares the kinds running now with activeSeen_, the kinds seen running
 * earlier, so an expiry is a kind that has left that set. recordSeen_ tells whether the set was
 * learned from a record that was present.
 */
#include <algorithm>
#include <vector>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/event_payloads.h"
#include "engine/platform/static_resets.h"
#include "offers/passes/card_pass_service.h"

namespace game {

namespace {

// Dispose unhooks only this class's own handlers, so the delegates others subscribe to are emptied
// here as well.
const engine::StaticResetRegistration kCardPassExpiryReset{"CardPassService", [] {
                                                               CardPassService::Dispose();
                                                               CardPassService::OnCardPassChanged.Clear();
                                                               CardPassService::OnPassExtended = {};
                                                               CardPassService::OnDailyRewardsClaimed = {};
                                                           }};

// The string is unused: each call retries all configured passes, and ids already bound are
// skipped.
void BindPassProductsOnStoreInfo(std::string) {
    CardPassService::EnsurePurchaseHandlers();
}

// The kinds whose pass ends after now.
std::vector<CardType> ActiveKinds(int64_t now) {
    std::vector<CardType> active;
    if (!DataManager::PlayerData || !DataManager::PlayerData->CardPassEndTimes) return active;
    for (const auto& [kind, endTime] : *DataManager::PlayerData->CardPassEndTimes) {
        // Strictly later: a pass ending exactly now has ended, as in GetRemainingSeconds.
        if (endTime > now) active.push_back(kind);
    }
    return active;
}

}  // namespace

void CardPassService::Init() {
    // Unhooking first keeps a second Init from running the check twice per tick.
    Dispose();
    TimeService::OnSecondTick.Add(engine::Action::Static<&CardPassService::CheckExpiredCards>());
    DataManager::OnValidatePlayerData += engine::Action::Static<&CardPassService::ForgetRecord>();
    GameEventBus::OnReceivePackInfoFromStore +=
        MulticastDelegate<std::string>::Handler::Static<&BindPassProductsOnStoreInfo>();
    EnsurePurchaseHandlers();
    CheckExpiredCards();
}

void CardPassService::Dispose() {
    TimeService::OnSecondTick.Remove(engine::Action::Static<&CardPassService::CheckExpiredCards>());
    DataManager::OnValidatePlayerData -= engine::Action::Static<&CardPassService::ForgetRecord>();
    GameEventBus::OnReceivePackInfoFromStore -=
        MulticastDelegate<std::string>::Handler::Static<&BindPassProductsOnStoreInfo>();
    // Without this, the next start would compare against kinds of an earlier record and announce
    // passes it never held.
    ForgetRecord();
}

void CardPassService::ForgetRecord() {
    activeSeen_.clear();
    recordSeen_ = false;
}

void CardPassService::CheckExpiredCards() {
    const int64_t now = TimeService::NowSeconds();
    const std::vector<CardType> active = ActiveKinds(now);
    if (!recordSeen_) {
        // Stays false until a record exists, so the starting set comes from the first record
        // present.
        recordSeen_ = DataManager::PlayerData.has_value();
        activeSeen_ = std::set<CardType>(active.begin(), active.end());
        return;
    }
    std::vector<CardType> expired;
    for (CardType kind : activeSeen_) {
        if (std::find(active.begin(), active.end(), kind) == active.end()) expired.push_back(kind);
    }
    // Seen {A, B} with {B, C} active: A is expired, C joins silently, and the erase below leaves
    // {B, C}.
    activeSeen_.insert(active.begin(), active.end());
    if (expired.empty()) return;
    for (CardType kind : expired) {
        // Erased before the event, so a check started by a listener does not announce this kind
        // again.
        activeSeen_.erase(kind);
        EventManager::EmitData(EventName::CardPassExpired, CardPassExpiredEvent{kind});
    }
    OnCardPassChanged.Invoke();
}

}  // namespace game
