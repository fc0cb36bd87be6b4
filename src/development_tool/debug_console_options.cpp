/*
 * Builds the debug console rows for the double-speed fund and the Speed Card, and carries out
 * their actions. Register creates the single page object and hands the rows to the console. Value
 * rows read through static methods, while buttons and the editable row look the page up when used.
 * The actions change the player record directly or through the services, then pass through
 * NotifyX2Changed, which saves and refreshes the rows.
 */
#include "development_tool/debug_console_options.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "data/data_manager.h"
#include "data/records/card_type.h"
#include "engine/platform/static_resets.h"
#include "offers/passes/card_pass_service.h"
#include "offers/x2_speed/x2_speed_rules.h"
#include "offers/x2_speed/x2_speed_service.h"
#include "progression/progression_bar_service.h"

namespace game {
namespace {

const engine::StaticResetRegistration kDebugConsoleOptionsReset{"DebugConsoleOptions",
                                                                &DebugConsoleOptions::ResetOnPlay};

// A sum can overflow only when both numbers have the same sign, so the sign of b tells which limit
// was passed. The maximum plus 10 stays the maximum, and the minimum plus -1 stays the minimum.
int64_t SaturatedSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// The fund's clock of the record: the frozen point while frozen, else the service's now.
int64_t FeatureClock(const PlayerData& record) {
    return X2SpeedRules::ClockSeconds(record.X2SpeedFrozenSinceSeconds, X2SpeedService::NowSeconds());
}

engine::DebugOption Row(const char* member, const char* name, int sort, engine::DebugOptionKind kind) {
    engine::DebugOption option;
    option.member = member;
    option.category = DebugConsoleOptions::kCategory;
    option.displayName = name;
    option.sortOrder = sort;
    option.kind = kind;
    return option;
}

engine::DebugOption Value(const char* member, const char* name, int sort, std::function<std::string()> read) {
    engine::DebugOption option = Row(member, name, sort, engine::DebugOptionKind::Value);
    option.read = std::move(read);
    return option;
}

engine::DebugOption Button(const char* member, const char* name, int sort,
                           void (DebugConsoleOptions::*action)()) {
    engine::DebugOption option = Row(member, name, sort, engine::DebugOptionKind::Button);
    // The page is looked up at each press instead of being captured, so a row that outlives the
    // page does nothing.
    option.invoke = [action] {
        if (DebugConsoleOptions* page = DebugConsoleOptions::Instance()) (page->*action)();
    };
    return option;
}

// The member names are also the keys NotifyX2Changed reports, so a rename has to be made in both
// places.
std::vector<engine::DebugOption> Members() {
    using Page = DebugConsoleOptions;
    engine::DebugOption minutes =
        Row("CheatX2FundMinutes", "Set fund (minutes)", 3, engine::DebugOptionKind::EditableInt);
    minutes.read = [] { return std::to_string(Page::CheatX2FundMinutes()); };
    minutes.write = [](int64_t value) {
        // Clamped before the cast, so a typed 3000000000 becomes 2147483647 instead of wrapping to
        // another number.
        const auto clamped = static_cast<int>(
            std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        if (Page* page = Page::Instance()) page->SetCheatX2FundMinutes(clamped);
    };
    return {
        Value("CheatX2Unlocked", "X2 unlocked (Progression Bar)", 0,
              [] { return std::string(Page::CheatX2Unlocked() ? "True" : "False"); }),
        Value("CheatX2Status", "Status", 1, [] { return Page::CheatX2Status(); }),
        Value("CheatX2Fund", "Fund left (MM:SS)", 2, [] { return Page::CheatX2Fund(); }),
        minutes,
        Button("CheatX2Fund10Seconds", "Fund = 10 seconds (test running out)", 4,
               &Page::CheatX2Fund10Seconds),
        Button("CheatX2FundEmpty", "Fund = 0 (out of fund)", 5, &Page::CheatX2FundEmpty),
        Button("CheatX2Skip10Minutes", "Skip 10 minutes", 6, &Page::CheatX2Skip10Minutes),
        Button("CheatX2Skip1Hour", "Skip 1 hour (like app closed)", 7, &Page::CheatX2Skip1Hour),
        Button("CheatX2GiveAdReward", "Give ad reward (+120 min, no ad)", 8, &Page::CheatX2GiveAdReward),
        Button("CheatX2SpeedCardOn", "Speed Card: give 15 days", 9, &Page::CheatX2SpeedCardOn),
        Button("CheatX2SpeedCardExpireSoon", "Speed Card: expire in 15 seconds", 10,
               &Page::CheatX2SpeedCardExpireSoon),
        Button("CheatX2SpeedCardOff", "Speed Card: remove now", 11, &Page::CheatX2SpeedCardOff),
        Button("CheatX2ResetStarter", "Reset gift (test unlock again)", 12, &Page::CheatX2ResetStarter),
    };
}

}  // namespace

// A second call returns early, so the rows are not added twice while the page exists. After
// ResetOnPlay the next call adds them again.
void DebugConsoleOptions::Register() {
    if (instance_) return;
    instance_ = std::make_unique<DebugConsoleOptions>();
    engine::DebugConsole::AddOptionContainer(Members());
}

void DebugConsoleOptions::ResetOnPlay() {
    instance_.reset();
}

void DebugConsoleOptions::OnPropertyChanged(const std::string& member) {
    engine::DebugConsole::NotifyOptionChanged(member);
    PropertyChanged.Invoke(member);
}

bool DebugConsoleOptions::CheatX2Unlocked() {
    return ProgressionBarService::IsGameSpeedUnlocked(GameSpeedOption::X2);
}

// The first match wins: an active card hides the gift and the fund, and a waiting gift hides the
// balance.
std::string DebugConsoleOptions::CheatX2Status() {
    if (!DataManager::PlayerData) return "no data";
    if (X2SpeedService::IsVip()) return "Speed Card (unlimited)";
    if (X2SpeedService::IsStarterPending()) return "Gift waiting for first press";
    if (X2SpeedService::BalanceSeconds() > 0) return "Fund draining";
    return "Out of fund (ad offer)";
}

std::string DebugConsoleOptions::CheatX2Fund() {
    return X2SpeedRules::FormatMmSs(X2SpeedService::BalanceSeconds());
}

// Rounds down to whole minutes: 119 seconds reads as 1. A negative balance reads as 0, and a very
// large one is capped at the largest int.
int DebugConsoleOptions::CheatX2FundMinutes() {
    const int64_t minutes = std::max<int64_t>(X2SpeedService::BalanceSeconds(), 0) / 60;
    return static_cast<int>(std::min<int64_t>(minutes, std::numeric_limits<int>::max()));
}

void DebugConsoleOptions::SetCheatX2FundMinutes(int minutes) {
    // Negative minutes become 0. Widening before the multiplication matters, since the largest int
    // times 60 does not fit in an int.
    SetFundAndNotify(int64_t{std::max(0, minutes)} * 60);
}

void DebugConsoleOptions::CheatX2Fund10Seconds() {
    SetFundAndNotify(10);
}

void DebugConsoleOptions::CheatX2FundEmpty() {
    SetFundAndNotify(0);
}

void DebugConsoleOptions::SetFundAndNotify(int64_t seconds) {
    // SetX2FundSeconds has the same check, but without this one a save would still be requested
    // when there is no record.
    if (!DataManager::PlayerData) return;
    SetX2FundSeconds(seconds);
    NotifyX2Changed();
}

void DebugConsoleOptions::CheatX2Skip10Minutes() {
    SkipX2Time(600);
}

void DebugConsoleOptions::CheatX2Skip1Hour() {
    SkipX2Time(3600);
}

// A pending gift is started before the seconds are added. The amount follows AdMinutes while the
// row's label is fixed text, so a change to one needs a change to the other. 120 minutes add 7200
// seconds.
void DebugConsoleOptions::CheatX2GiveAdReward() {
    if (!DataManager::PlayerData) return;
    X2SpeedService::StartStarterIfPending();
    X2SpeedService::AddSeconds(int64_t{X2SpeedService::AdMinutes()} * 60, "ad");
    NotifyX2Changed();
}

void DebugConsoleOptions::CheatX2SpeedCardOn() {
    SetSpeedCardEnd(SaturatedSum(CardPassService::NowSeconds(), kSpeedCardDaysSeconds));
}

void DebugConsoleOptions::CheatX2SpeedCardExpireSoon() {
    SetSpeedCardEnd(SaturatedSum(CardPassService::NowSeconds(), kSpeedCardSoonSeconds));
}

void DebugConsoleOptions::CheatX2SpeedCardOff() {
    // The card's entry is kept and its end set one second before now, so it lies in the past at
    // once.
    SetSpeedCardEnd(SaturatedSum(CardPassService::NowSeconds(), -1));
}

// Clears the gift flags, the end time, the freeze point and the fund source together, so nothing
// of the old fund is left beside the reset gift. The Speed Card's end time is not touched.
void DebugConsoleOptions::CheatX2ResetStarter() {
    if (!DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    record.X2SpeedStarterGranted = false;
    record.X2SpeedEndTimeSeconds = 0;
    record.X2SpeedStarterPending = false;
    record.X2SpeedFrozenSinceSeconds = 0;
    record.X2SpeedFundSource.reset();
    NotifyX2Changed();
}

void DebugConsoleOptions::NotifyX2Changed() {
    // The save is not awaited, so the rows refresh without waiting for it to finish.
    DataManager::SavePlayerData().Forget();
    OnPropertyChanged("CheatX2Status");
    OnPropertyChanged("CheatX2Fund");
    OnPropertyChanged("CheatX2FundMinutes");
}

// The fund is kept as an end time, not as an amount. With the clock at 1000, 10 seconds store
// 1010; if the fund has been frozen since 900, they store 910, so the time spent frozen is not
// counted. A pending gift is dropped.
void DebugConsoleOptions::SetX2FundSeconds(int64_t seconds) {
    if (!DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    record.X2SpeedStarterPending = false;
    record.X2SpeedEndTimeSeconds = SaturatedSum(seconds, FeatureClock(record));
}

// Time is skipped by moving the end earlier, not by moving the clock: an end of 5000 becomes 4400
// after 600 seconds. The end may fall behind the clock. Nothing changes while the gift is pending
// or the card is active.
void DebugConsoleOptions::SkipX2Time(int64_t seconds) {
    if (!DataManager::PlayerData || X2SpeedService::IsStarterPending() || X2SpeedService::IsVip()) return;
    PlayerData& record = *DataManager::PlayerData;
    record.X2SpeedEndTimeSeconds = SaturatedSum(record.X2SpeedEndTimeSeconds, -seconds);
    NotifyX2Changed();
}

// Does nothing without a record or its table of end times. The new end is stored before either
// notification, so whoever reads it in response sees the new value.
void DebugConsoleOptions::SetSpeedCardEnd(int64_t endSeconds) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->CardPassEndTimes) return;
    DataManager::PlayerData->CardPassEndTimes->Set(CardType::SpeedCard, endSeconds);
    CardPassService::NotifyCardPassChanged();
    NotifyX2Changed();
}

}  // namespace game
