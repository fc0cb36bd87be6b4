#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/iap_category.h"
#include "core/iap_product.h"
#include "core/layer_type.h"
#include "core/multicast_delegate.h"
#include "core/reward_item.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_collection.h"

namespace game {

struct PlayerData;

// The deluxe starter pack: one purchase that pays one bundle per UTC day of its schedule, day 1 on the
// day of purchase, days changing at 00:00 UTC. Missed days stay claimable. The state lives in five fields
// of the save record: the claim mask (bit d-1 = day d claimed), the claimed count (kept equal to the
// mask's set bits), the 00:00 UTC of the purchase day and of the last claim, and the sales popup's shown
// flag. Without a save record every query answers 0 or false. Main thread only.
class DeluxeStarterPackService {
public:
    DeluxeStarterPackService() = delete;

    static constexpr int64_t kDaySeconds = 86400;
    static constexpr int kMaxDays = DeluxeStarterPackCollection::kMaxDays;
    // The reward source of a claim and the placement of the purchase.
    static constexpr const char* kSource = "deluxe_starter_pack";
    // The feature opens with this layer.
    static constexpr LayerType UnlockLayerType = LayerType::HeroLayer;

    // Whenever the pack's state may have changed: a purchase seen, a claim, a UTC day change, a reset.
    static inline MulticastDelegate<> OnChanged;

    // Dispose, then follow successful purchases and the UTC day change, and start the rules.
    static void Init();
    // Stops following them and stops the rules.
    static void Dispose();

    // None without the configuration holder.
    static std::shared_ptr<DeluxeStarterPackCollection> Collection();
    // The current save record; null without one.
    static PlayerData* Data();
    // The schedule; null without a collection.
    static const std::vector<DeluxeStarterPackModel>* Days();
    static int TotalDays();
    static IAPCategory Category();
    // None without a product resolver or product.
    static std::optional<IAPProduct> Product();

    static bool IsUnlocked();
    // A schedule of at least one day and a product.
    static bool IsConfigured();
    // Claims are recorded, or the product is among the player's purchases.
    static bool IsPurchased();
    static bool IsCompleted();
    static int ClaimedCount();
    // Today's day of the schedule (1 on the purchase day, at most TotalDays); 0 before purchase. A clock
    // set back before the purchase day gives day 1.
    static int UnlockedDays();
    static bool IsDayClaimed(int day);
    static bool CanClaimDay(int day);
    // The smallest unlocked day not claimed; 0 for none.
    static int FirstClaimableDay();
    static bool CanClaimAny();
    static bool CanClaimToday();
    // Unix seconds at which the day unlocks; 0 for a day below 1, without a record or before purchase.
    static int64_t GetUnlockUtcSeconds(int day);
    // The start of the next day to unlock; 0 when none is to come.
    static int64_t NextClaimUtcSeconds();
    // Copies of the day's configured rewards of some type; empty outside the schedule.
    static RewardList GetDayRewards(int day);

    // Marks the day claimed, saves, raises OnChanged, then grants its rewards through the reward popup;
    // onDone runs when the popup closes (at once for a day without rewards). A grant that is refused
    // marks the day unclaimed again. False, with nothing changed and onDone not run, when the day cannot
    // be claimed.
    static bool TryClaimDay(int day, std::function<void()> onDone = {});
    // Repairs the save state before every day query: an old save's count becomes its mask (and, with a
    // last claim day, its purchase day), and a known purchase gets today as its purchase day. Saves
    // without waiting when it changed anything.
    static void Sync();
    static int CountBits(int32_t value);
    static int64_t GetTodayUtcSeconds();
    // Forgets the purchase's days and the shown flag; with save, saves without waiting.
    static void ResetAll(bool save);

    static void OnPurchaseSuccess(IAPProduct product);
    static void OnDayChanged();

private:
    static void MarkClaimed(PlayerData& data, int day, bool claimed);
};

}  // namespace game
