#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/iap_category.h"
#include "core/reward_item.h"
#include "core/reward_type.h"
#include "events/event_theme_color.h"

namespace game {

// Kinds of session quests; there is no member 0.
enum class LuckySpinQuestType : int32_t {
    KillEnemies = 1,
    CompleteStage = 2,
    OpenChest = 3,
    UpgradeEquipment = 4,
    MergeEquipment = 5,
    SpendEnergy = 6,
};

// The place of an exchange offer on the shop screen.
enum class LuckySpinExchangeLayout : int32_t {
    None = 0,
    InfernoWeapon = 10,
    InfernoHeadArmor = 11,
    InfernoBodyArmor = 12,
    InfernoHandArmor = 13,
    InfernoBoots = 14,
    InfernoAccessory = 15,
    Pet_x1 = 20,
    Pet_x5 = 21,
    Pet_x10 = 22,
    Utility_Gem = 31,
    Utility_Energy = 32,
    Utility_Key = 33,
    GalaxyWeapon = 40,
    GalaxyHeadArmor = 41,
    GalaxyBodyArmor = 42,
    GalaxyHandArmor = 43,
    GalaxyBoots = 44,
    GalaxyAccessory = 45,
};

// Sprites are named by their art id; an empty name draws none.
using LuckySpinSprite = std::string;

using LuckySpinThemeColor = EventThemeColor;

struct LuckySpinSlotConfig {
    std::string SlotId = {};
    float Weight = 1.0f;
    // The slot the pity counter guarantees; exactly one per valid wheel.
    bool IsSpecial = false;
    std::string DisplayName = {};
    LuckySpinSprite IconOverride = {};
    LuckySpinSprite BackgroundOverride = {};
    RewardList Rewards = {};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("SlotId", self.SlotId);
        v.Member("Weight", self.Weight);
        v.Member("IsSpecial", self.IsSpecial);
        v.Member("DisplayName", self.DisplayName);
        v.Member("IconOverride", self.IconOverride);
        v.Member("BackgroundOverride", self.BackgroundOverride);
        v.Member("Rewards", self.Rewards);
    }
};

// Rewards for the number of spins made in one session.
struct LuckySpinMilestoneConfig {
    std::string MilestoneId = {};
    int32_t RequiredSpins = 1;
    LuckySpinSprite IconOverride = {};
    RewardList Rewards = {};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("MilestoneId", self.MilestoneId);
        v.Member("RequiredSpins", self.RequiredSpins);
        v.Member("IconOverride", self.IconOverride);
        v.Member("Rewards", self.Rewards);
    }
};

struct LuckySpinQuestConfig {
    // Quests without an id are never drawn.
    std::string QuestId = {};
    LuckySpinQuestType QuestType = LuckySpinQuestType::KillEnemies;
    int32_t TargetAmount = 1;
    int32_t OptionalHeroId = -1;
    // The row's text, or a localisation key beginning "ls_quest_".
    std::string Description = {};
    LuckySpinSprite Icon = {};
    int32_t SortOrder = 0;
    RewardList Rewards = {};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("QuestId", self.QuestId);
        v.Member("QuestType", self.QuestType);
        v.Member("TargetAmount", self.TargetAmount);
        v.Member("OptionalHeroId", self.OptionalHeroId);
        v.Member("Description", self.Description);
        v.Member("Icon", self.Icon);
        v.Member("SortOrder", self.SortOrder);
        v.Member("Rewards", self.Rewards);
    }
};

struct LuckySpinDailyFreeConfig {
    int32_t TokenAmountPerClaim = 1;
    int32_t DailyClaimLimit = 1;
    int32_t CooldownSeconds = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("TokenAmountPerClaim", self.TokenAmountPerClaim);
        v.Member("DailyClaimLimit", self.DailyClaimLimit);
        v.Member("CooldownSeconds", self.CooldownSeconds);
    }
};

struct LuckySpinRewardedAdsConfig {
    // The placement the shop screen asks the rewarded ad under.
    std::string Placement = "lucky_spin_token";
    int32_t TokenAmountPerAd = 1;
    int32_t DailyWatchLimit = 5;
    int32_t CooldownSeconds = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Placement", self.Placement);
        v.Member("TokenAmountPerAd", self.TokenAmountPerAd);
        v.Member("DailyWatchLimit", self.DailyWatchLimit);
        v.Member("CooldownSeconds", self.CooldownSeconds);
    }
};

// Gem purchases are offered only when all three are at least 1.
struct LuckySpinGemPurchaseConfig {
    int32_t GemCost = 100;
    int32_t TokenAmountPerPurchase = 10;
    int32_t DailyPurchaseLimit = 1;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("GemCost", self.GemCost);
        v.Member("TokenAmountPerPurchase", self.TokenAmountPerPurchase);
        v.Member("DailyPurchaseLimit", self.DailyPurchaseLimit);
    }
};

struct LuckySpinExchangeOfferConfig {
    std::string OfferId = {};
    std::string DisplayName = {};
    LuckySpinExchangeLayout LayoutPackType = LuckySpinExchangeLayout::None;
    // In the wheel's exchange token.
    int32_t Cost = 1;
    RewardList Rewards = {};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("OfferId", self.OfferId);
        v.Member("DisplayName", self.DisplayName);
        v.Member("LayoutPackType", self.LayoutPackType);
        v.Member("Cost", self.Cost);
        v.Member("Rewards", self.Rewards);
    }
};

struct LuckySpinIapPackageConfig {
    std::string PackageId = {};
    IAPCategory Category = IAPCategory::None;
    // Purchases allowed per session; below 1 means unlimited.
    int32_t PurchaseLimit = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("PackageId", self.PackageId);
        v.Member("Category", self.Category);
        v.Member("PurchaseLimit", self.PurchaseLimit);
    }
};

// One wheel: eight weighted slots, one of them special, the session's milestones and its exchange shop.
// Lists may hold empty entries; every rule skips them.
class LuckySpinWheelSO {
public:
    std::string WheelId = {};
    std::string DisplayName = "Lucky Spin";
    // Spins after which the special slot is guaranteed; at least 1 for the wheel to be spun.
    int32_t PityThreshold = 100;
    LuckySpinSprite Background = {};
    LuckySpinSprite WheelFrame = {};
    LuckySpinSprite Special = {};
    LuckySpinSprite Pointer = {};
    LuckySpinSprite MenuIcon = {};
    LuckySpinSprite Banner = {};
    LuckySpinThemeColor ThemeColor = {};
    std::vector<std::optional<LuckySpinSlotConfig>> Slots = {};
    std::vector<std::optional<LuckySpinMilestoneConfig>> Milestones = {};
    // Kept in the data; session quests come from the event's pool.
    std::vector<std::optional<LuckySpinQuestConfig>> Quests = {};
    // EquipmentToken or PetToken; any other kind closes the exchange shop.
    RewardType ExchangeTokenType = RewardType::EquipmentToken;
    std::vector<std::optional<LuckySpinExchangeOfferConfig>> ExchangeOffers = {};

    // Position of the first special slot; -1 when there is none.
    int GetSpecialSlotIndex() const;
    // The first slot of that id (ordinal); null when there is none.
    const LuckySpinSlotConfig* GetSlot(const std::string& slotId) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("WheelId", self.WheelId);
        v.Member("DisplayName", self.DisplayName);
        v.Member("PityThreshold", self.PityThreshold);
        v.Member("Background", self.Background);
        v.Member("WheelFrame", self.WheelFrame);
        v.Member("Special", self.Special);
        v.Member("Pointer", self.Pointer);
        v.Member("MenuIcon", self.MenuIcon);
        v.Member("Banner", self.Banner);
        v.Member("ThemeColor", self.ThemeColor);
        v.Member("Slots", self.Slots);
        v.Member("Milestones", self.Milestones);
        v.Member("Quests", self.Quests);
        v.Member("ExchangeTokenType", self.ExchangeTokenType);
        v.Member("ExchangeOffers", self.ExchangeOffers);
    }
};

using LuckySpinWheelPtr = std::shared_ptr<const LuckySpinWheelSO>;

// The event-wide configuration: session length and schedule, spin prices, the wheel rotation, the session
// quest pool and the token sources. Read-only at run time.
class LuckySpinConfigSO {
public:
    bool Enabled = true;
    // A value below 1 makes the event unavailable.
    int32_t SessionDurationSeconds = 259200;
    // A save whose applied version differs is migrated once.
    int32_t SessionScheduleVersion = 1;
    bool HideSessionCountdown = false;
    LuckySpinSprite TokenSpriteAsset = {};
    int32_t SingleSpinCost = 1;
    int32_t MultiSpinCount = 10;
    // Session n shows the wheel at n modulo the list's length; an empty list makes the event unavailable.
    std::vector<std::shared_ptr<LuckySpinWheelSO>> RotationOrder = {};
    // Wheels taken out of the rotation, kept to settle a session still running on one of them.
    std::vector<std::shared_ptr<LuckySpinWheelSO>> SessionMigrationWheels = {};
    int32_t SessionQuestCount = 4;
    std::vector<std::optional<LuckySpinQuestConfig>> DailyQuestPool = {};
    LuckySpinDailyFreeConfig DailyFree = {};
    LuckySpinRewardedAdsConfig RewardedAds = {};
    LuckySpinGemPurchaseConfig GemPurchase = {};
    std::vector<std::optional<LuckySpinIapPackageConfig>> IapPackages = {};

    // The wheel at ((index mod n) + n) mod n of the rotation; null for an empty rotation or an empty entry.
    LuckySpinWheelPtr GetWheel(int32_t rotationIndex) const;
    // The first package of that category; null when there is none.
    const LuckySpinIapPackageConfig* GetIapPackage(IAPCategory category) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Enabled", self.Enabled);
        v.Member("SessionDurationSeconds", self.SessionDurationSeconds);
        v.Member("SessionScheduleVersion", self.SessionScheduleVersion);
        v.Member("HideSessionCountdown", self.HideSessionCountdown);
        v.Member("TokenSpriteAsset", self.TokenSpriteAsset);
        v.Member("SingleSpinCost", self.SingleSpinCost);
        v.Member("MultiSpinCount", self.MultiSpinCount);
        v.Member("RotationOrder", self.RotationOrder);
        v.Member("SessionMigrationWheels", self.SessionMigrationWheels);
        v.Member("SessionQuestCount", self.SessionQuestCount);
        v.Member("DailyQuestPool", self.DailyQuestPool);
        v.Member("DailyFree", self.DailyFree);
        v.Member("RewardedAds", self.RewardedAds);
        v.Member("GemPurchase", self.GemPurchase);
        v.Member("IapPackages", self.IapPackages);
    }
};

}  // namespace game
