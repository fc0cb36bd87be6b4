#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/iap_category.h"
#include "core/iap_product.h"
#include "core/reward_item.h"
#include "data/cloud_save_channel.h"
#include "data/records/key_type.h"
#include "data/records/resource_data.h"

namespace game {

class CombatStats;
struct PlayerData;

// What the save holder asks of the feature classes above it (analytics, energy, shop, passes, pets,
// progression, the account). The game's set-up fills the slots once; they are wiring, not state, so a
// new boot keeps them. An empty slot skips its step or gives the fall-back its comment names.
struct DataManagerLinks {
    // Analytics user properties.
    std::function<void(ResourceTypes, int)> ResourceBalanceChanged;
    std::function<void(int)> EnergyBalanceChanged;
    std::function<void(const std::string&, const std::string&)> UserPropertyChanged;
    std::function<void()> PurchaseCountChanged;
    // The week to record as the last weekend-sale purchase when this purchase is one; nothing otherwise.
    std::function<std::optional<int>(const IAPProduct&)> WeekendSaleWeekOf;

    // Energy: the storage cap (fall-back 999), the recovery cap (fall-back the record's MaxHeart, at least
    // 1) and what to tell when energy was received.
    std::function<int()> EnergyHardCap;
    std::function<int(const PlayerData&)> EnergyRecoveryCap;
    std::function<void(int)> EnergyReceived;

    // A purchase of this category is granted without the reward popup (fall-back: never).
    std::function<bool(IAPCategory)> IsSilentRewardPurchase;
    // Reward chests of this key can be opened (fall-back: never, so the claim is refused).
    std::function<bool(KeyType, int)> CanOpenRewardChests;
    // Opens that many reward chests of the key type and grants their contents; false when they cannot be
    // opened. Sets the flag when they held equipment (fall-back: refused).
    std::function<bool(KeyType, int, bool&)> OpenRewardChests;
    // A reward's earning analytics: resource type, resource name, amount, balance after, source, placement,
    // placement detail (fall-back: not reported).
    std::function<void(const std::string&, const std::string&, int, int, const std::string&,
                       const std::string&, const std::string&)>
        ResourceEarned;
    // A currency reward's earning analytics: currency name, amount, balance before, balance after, source,
    // placement, placement detail (fall-back: not reported).
    std::function<void(const std::string&, int, int, int, const std::string&, const std::string&,
                       const std::string&)>
        VirtualCurrencyEarned;
    // End-of-run conversion: the extra gold fraction of a run's statistics (fall-back: 0) and the rewards the
    // conversion table makes of one reward, appended to the list (fall-back: nothing converted).
    std::function<float(const CombatStats&)> RunGoldBonus;
    std::function<void(const RewardItemPtr&, RewardList&)> ConvertReward;
    // A new stage was reached: the menu upgrades and the run's high score start again.
    std::function<void()> NewStageReached;
    // Hero rewards: adds the hero to the save, false with a failure text (fall-back: refused); the
    // progression notice, run once the claim is saved; the earning's analytics (hero id, heroes owned,
    // source, placement).
    std::function<bool(int, std::string&)> UnlockHeroFromReward;
    std::function<void()> HeroProgressionChanged;
    // Stores the selected hero's permanent stats in the save; false when there is none to compose
    // (fall-back: the player default configuration's stats are stored).
    std::function<bool()> RebuildSelectedHeroStats;
    std::function<void(int, int, const std::string&, const std::string&)> HeroEarned;

    // The game server and the signed-in account; without it nothing is fetched or uploaded.
    std::shared_ptr<CloudSaveChannel> CloudSave;

    static DataManagerLinks& Get();
};

}  // namespace game
