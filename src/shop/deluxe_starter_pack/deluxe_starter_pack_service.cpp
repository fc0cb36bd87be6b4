/*
 * Works out from the player record and today's UTC day which days of the bought schedule can be
 * claimed, and pays them. The purchase day sets how many days are unlocked; bit day-1 of the
 * claimed mask tells whether a day is taken. Many queries run Sync first, so even a read can
 * repair and save the record. OnChanged tells listeners about purchases, claims, refused grants,
 * day changes and resets.
 */
#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"

#include <algorithm>
#include <bit>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "progression/progression_bar_service.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_rules.h"

namespace game {

namespace {

const engine::StaticResetRegistration kDeluxeStarterPackServiceReset{
    "DeluxeStarterPackService", [] {
        DeluxeStarterPackService::Dispose();
        // Dispose keeps OnChanged's listeners, so that a repeated Init does not cut them off; the
        // reset drops them itself.
        DeluxeStarterPackService::OnChanged.Clear();
    }};

using PurchaseHandler = engine::Delegate<IAPProduct>;

engine::Action DayChangedHandler() {
    return engine::Action::Static<&DeluxeStarterPackService::OnDayChanged>();
}

// The lowest `count` bits, count at most 31.
int32_t LowBits(int count) {
    // LowBits(3) is binary 111, or 7. At 31 the result is the largest int32_t; a count of 32 would
    // shift by the full width, which is undefined.
    return static_cast<int32_t>((uint32_t{1} << count) - 1);
}

}  // namespace

void DeluxeStarterPackService::Init() {
    // Removing the handlers first leaves one registration of each, however often Init runs.
    Dispose();
    GameEventBus::OnPurchaseSuccess +=
        PurchaseHandler::Static<&DeluxeStarterPackService::OnPurchaseSuccess>();
    TimeService::OnDayChanged.Add(DayChangedHandler());
    DeluxeStarterPackRules::Init();
}

void DeluxeStarterPackService::Dispose() {
    GameEventBus::OnPurchaseSuccess -=
        PurchaseHandler::Static<&DeluxeStarterPackService::OnPurchaseSuccess>();
    TimeService::OnDayChanged.Remove(DayChangedHandler());
    DeluxeStarterPackRules::Dispose();
}

std::shared_ptr<DeluxeStarterPackCollection> DeluxeStarterPackService::Collection() {
    const engine::Ref<ConfigHolder>& holder = ConfigHolder::Instance();
    return holder ? holder->DeluxeStarterPackCollection : nullptr;
}

PlayerData* DeluxeStarterPackService::Data() {
    return DataManager::PlayerData ? &*DataManager::PlayerData : nullptr;
}

const std::vector<DeluxeStarterPackModel>* DeluxeStarterPackService::Days() {
    const std::shared_ptr<DeluxeStarterPackCollection> collection = Collection();
    // The pointer leads into the collection, which the local shared pointer stops holding on
    // return. Use it at once and do not store it.
    return collection ? &collection->dataGroups : nullptr;
}

int DeluxeStarterPackService::TotalDays() {
    const std::vector<DeluxeStarterPackModel>* days = Days();
    return days ? static_cast<int>(days->size()) : 0;
}

IAPCategory DeluxeStarterPackService::Category() {
    const std::shared_ptr<DeluxeStarterPackCollection> collection = Collection();
    return collection ? collection->category : IAPCategory::DeluxeStarterPack;
}

std::optional<IAPProduct> DeluxeStarterPackService::Product() {
    const auto& lookUp = GameEventBus::GetIAPProductByCategory;
    // With no lookup installed there is no product, and IsConfigured is false.
    return lookUp ? lookUp(Category()) : std::nullopt;
}

bool DeluxeStarterPackService::IsUnlocked() {
    return ProgressionBarService::IsLayerUnlocked(UnlockLayerType);
}

bool DeluxeStarterPackService::IsConfigured() {
    return TotalDays() > 0 && Product().has_value();
}

// A recorded claim is proof enough, so a player who has claimed keeps the pack even when its
// product cannot be looked up. This must not call Sync, which calls it back and would recurse
// without end.
bool DeluxeStarterPackService::IsPurchased() {
    const PlayerData* data = Data();
    if (data && (data->DeluxeStarterPackClaimedMask != 0 || data->DeluxeStarterPackClaimedDays > 0))
        return true;
    const std::optional<IAPProduct> product = Product();
    if (!product || product->ProductID.empty()) return false;
    const std::set<std::string> ids{product->ProductID};
    return DataManager::HasPurchaseAny(&ids);
}

bool DeluxeStarterPackService::IsCompleted() {
    const int total = TotalDays();
    // The check for at least one day matters: without a schedule, 0 claims of 0 days would count
    // as completed.
    return IsPurchased() && total >= 1 && ClaimedCount() >= total;
}

int DeluxeStarterPackService::ClaimedCount() {
    if (!Data()) return 0;
    Sync();
    return CountBits(Data()->DeluxeStarterPackClaimedMask);
}

int DeluxeStarterPackService::UnlockedDays() {
    if (!Data() || !IsPurchased()) return 0;
    Sync();
    // Before the purchase day (a clock set back) the quotient is negative: still day 1.
    const int64_t elapsedDays =
        std::max<int64_t>(0, (GetTodayUtcSeconds() - Data()->DeluxeStarterPackPurchaseDay) / kDaySeconds);
    // On the purchase day 0 days have elapsed and day 1 is open; two days later it is day 3. In a
    // schedule of 7 days the result stays 7 from then on, and without a schedule it is 0.
    return static_cast<int>(std::min<int64_t>(TotalDays(), elapsedDays + 1));
}

bool DeluxeStarterPackService::IsDayClaimed(int day) {
    if (day < 1 || day > kMaxDays || !Data()) return false;
    Sync();
    // Day 1 is bit 0, so day 3 is read by shifting right by 2. The range check above keeps the
    // shift between 0 and 30.
    return (static_cast<uint32_t>(Data()->DeluxeStarterPackClaimedMask) >> (day - 1) & 1u) != 0;
}

bool DeluxeStarterPackService::CanClaimDay(int day) {
    return day >= 1 && day <= TotalDays() && day <= UnlockedDays() && !IsDayClaimed(day);
}

int DeluxeStarterPackService::FirstClaimableDay() {
    const int unlocked = UnlockedDays();
    // Counts upwards, so a missed day comes before today's: with days 1 and 3 of 3 claimed, the
    // result is 2.
    for (int day = 1; day <= unlocked; ++day) {
        if (!IsDayClaimed(day)) return day;
    }
    return 0;
}

bool DeluxeStarterPackService::CanClaimAny() {
    return FirstClaimableDay() > 0;
}

bool DeluxeStarterPackService::CanClaimToday() {
    return CanClaimDay(UnlockedDays());
}

int64_t DeluxeStarterPackService::GetUnlockUtcSeconds(int day) {
    if (day < 1 || !Data() || !IsPurchased()) return 0;
    Sync();
    // Day 1 opens at the purchase day itself, day 3 two days after it. Sync has to come first, as
    // it fills in a purchase day that is still 0.
    return Data()->DeluxeStarterPackPurchaseDay + static_cast<int64_t>(day - 1) * kDaySeconds;
}

int64_t DeluxeStarterPackService::NextClaimUtcSeconds() {
    if (!Data() || !IsPurchased() || IsCompleted()) return 0;
    const int unlocked = UnlockedDays();
    if (unlocked >= TotalDays()) return 0;
    // The unlocked count is also the offset of the following day: with 2 days unlocked, day 3
    // opens at the purchase day plus 2 days.
    return Data()->DeluxeStarterPackPurchaseDay + static_cast<int64_t>(unlocked) * kDaySeconds;
}

RewardList DeluxeStarterPackService::GetDayRewards(int day) {
    RewardList rewards;
    const std::vector<DeluxeStarterPackModel>* days = Days();
    if (day < 1 || !days || day > static_cast<int>(days->size())) return rewards;
    // Hands out copies, so a caller changing a reward leaves the configured schedule as it was.
    for (const RewardItemPtr& reward : (*days)[static_cast<size_t>(day - 1)].Rewards) {
        if (reward && reward->RewardType != RewardType::None)
            rewards.push_back(std::make_shared<RewardItem>(*reward));
    }
    return rewards;
}

// Needs a day from 1 to kMaxDays. The count is derived from the mask to keep both in step: if
// unclaiming the sole claimed day left a count of 1 beside an empty mask, Sync would take it for
// an old save and mark day 1 again.
void DeluxeStarterPackService::MarkClaimed(PlayerData& data, int day, bool claimed) {
    const uint32_t bit = uint32_t{1} << (day - 1);
    uint32_t mask = static_cast<uint32_t>(data.DeluxeStarterPackClaimedMask);
    mask = claimed ? mask | bit : mask & ~bit;
    data.DeluxeStarterPackClaimedMask = static_cast<int32_t>(mask);
    data.DeluxeStarterPackClaimedDays = CountBits(data.DeluxeStarterPackClaimedMask);
}

// Returns true once the claim is accepted, before the grant's outcome is known. onDone runs after
// that outcome, refused or not, but not when the result is false.
bool DeluxeStarterPackService::TryClaimDay(int day, std::function<void()> onDone) {
    if (!CanClaimDay(day)) return false;
    RewardList rewards = GetDayRewards(day);
    PlayerData& data = *Data();
    // The day is marked before the grant begins, so a second press in the meantime fails
    // CanClaimDay and cannot pay twice.
    MarkClaimed(data, day, true);
    // A clock set back does not move the last claim back.
    data.DeluxeStarterPackLastClaimDay = std::max(data.DeluxeStarterPackLastClaimDay, GetTodayUtcSeconds());
    DataManager::SavePlayerData().Forget();
    OnChanged.Invoke();
    if (rewards.empty()) {
        if (onDone) onDone();
        return true;
    }
    const auto finish = [day, onDone = std::move(onDone)](const RewardClaimOutcome& outcome) {
        if (!outcome.Granted) {
            // Nothing was paid: the day stays the player's to claim.
            engine::Log::Warning(
                "DeluxeStarterPack: the grant of day {} was refused ({}); the day is unclaimed "
                "again",
                day, outcome.Reason);
            // The record is looked up anew, because the grant may end after the player data has
            // gone or been replaced.
            if (PlayerData* current = Data()) {
                MarkClaimed(*current, day, false);
                DataManager::SavePlayerData().Forget();
                OnChanged.Invoke();
            }
        }
        if (onDone) onDone();
    };
    DataManager::ClaimReward(rewards, finish, kSource, RewardItemType::BundlePack,
                             fmt::format("{}_day_{}", kSource, day));
    return true;
}

// Brings the record into the form the queries rely on. It saves only after a change, so repeated
// calls on a settled record write nothing.
void DeluxeStarterPackService::Sync() {
    PlayerData* data = Data();
    if (!data) return;
    bool changed = false;
    const int claimed = data->DeluxeStarterPackClaimedDays;
    if (data->DeluxeStarterPackClaimedMask == 0 && claimed >= 1) {
        // An old save counted its claims only: they are taken as consecutive days ending on the last claim.
        const int days = std::min(claimed, kMaxDays);
        data->DeluxeStarterPackClaimedMask = LowBits(days);
        data->DeluxeStarterPackClaimedDays = days;
        // With 3 claims, the last on day D, the purchase day becomes D minus 2 days; day 3 then
        // falls on D and day 4 on the next day.
        if (data->DeluxeStarterPackPurchaseDay == 0 && data->DeluxeStarterPackLastClaimDay > 0)
            data->DeluxeStarterPackPurchaseDay =
                data->DeluxeStarterPackLastClaimDay - static_cast<int64_t>(days - 1) * kDaySeconds;
        changed = true;
    }
    // Must follow the step above: an old save's claims already count as a purchase, so going first
    // would stamp today and lose the days that had passed.
    if (data->DeluxeStarterPackPurchaseDay == 0 && IsPurchased()) {
        data->DeluxeStarterPackPurchaseDay = GetTodayUtcSeconds();
        changed = true;
    }
    if (changed) DataManager::SavePlayerData().Forget();
}

int DeluxeStarterPackService::CountBits(int32_t value) {
    return std::popcount(static_cast<uint32_t>(value));
}

int64_t DeluxeStarterPackService::GetTodayUtcSeconds() {
    return TimeService::TodayUtcSeconds();
}

// Clears the pack's progress but not the purchase itself. If the product is still owned, the next
// Sync stamps today as the purchase day and the schedule starts again at day 1.
void DeluxeStarterPackService::ResetAll(bool save) {
    PlayerData* data = Data();
    if (!data) return;
    data->DeluxeStarterPackClaimedDays = 0;
    data->DeluxeStarterPackLastClaimDay = 0;
    data->DeluxeStarterPackPurchaseDay = 0;
    data->DeluxeStarterPackClaimedMask = 0;
    data->DeluxeStarterPackShownAfterGame = false;
    OnChanged.Invoke();
    if (save) DataManager::SavePlayerData().Forget();
}

void DeluxeStarterPackService::OnPurchaseSuccess(IAPProduct product) {
    if (product.Category != Category()) return;
    // Stamps the purchase day now, if the purchase is already on record; otherwise the first later
    // query would, perhaps on another day.
    Sync();
    OnChanged.Invoke();
}

void DeluxeStarterPackService::OnDayChanged() {
    // A new day can unlock something only for a buyer with days left to claim, so others are not
    // notified.
    if (IsPurchased() && !IsCompleted()) OnChanged.Invoke();
}

}  // namespace game
