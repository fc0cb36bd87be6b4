#pragma once

#include <cstdint>
#include <string>

#include "data/records/hero_records.h"
#include "data/records/player_stats.h"
#include "progression/main_menu_upgrade_manager.h"

namespace game {

// The icon of a main-menu upgrade card.
enum class PlayerStatsUpgradeIcon : int32_t { MaxHp = 0, Income = 1, PowerUp = 2, AttackTarget = 3 };

// The display state of one main-menu upgrade card, built fresh for each refresh.
struct PlayerStatsUpgradeItemState {
    // The current level.
    int Level = 0;
    // Purchases made within the current rank.
    int RankProgress = 0;
    // The number the card shows as the rank's size.
    int PurchasesPerRank = 0;
    // Localisation key of the card's title.
    std::string NameKey;
    PlayerStatsUpgradeIcon Icon = PlayerStatsUpgradeIcon::MaxHp;
    std::string CurrentValueText;
    // The value after one more purchase.
    std::string NextValueText;
    // Gold.
    int Cost = 0;
    // The gold balance covers Cost.
    bool CanAfford = false;

    bool operator==(const PlayerStatsUpgradeItemState&) const = default;
};

enum class PlayerStatsUpgradePurchaseStatus : int32_t {
    Unavailable = 0,
    InsufficientGold = 1,
    Failed = 2,
    Success = 3
};

struct PlayerStatsUpgradePurchaseResult {
    PlayerStatsUpgradePurchaseStatus Status = PlayerStatsUpgradePurchaseStatus::Unavailable;
    // True only for a successful breakthrough purchase.
    bool IsBreakthrough = false;

    bool operator==(const PlayerStatsUpgradePurchaseResult&) const = default;
};

// The presenter of the main-menu upgrade cards: builds a card's display state and runs its purchase through
// MainMenuUpgradeManager. Main thread only.
class PlayerStatsUpgradeService {
public:
    PlayerStatsUpgradeService() = delete;

    // The card of a type at its saved level; false, with an empty state, without a save or upgrade record
    // or for an unknown type. Max health and income show their values now and after one more purchase; the
    // power-up shows its target counts when the next purchase adds a target, else the damage.
    static bool TryGetItemState(MainMenuUpgradeType type, PlayerStatsUpgradeItemState& state);
    // Unavailable without a save, record or price; InsufficientGold when the balance does not cover the
    // price (nothing changes); Success, with whether it was a breakthrough, when MainMenuUpgradeManager
    // bought the level; Failed when it refused (the feature still locked).
    static PlayerStatsUpgradePurchaseResult TryPurchase(MainMenuUpgradeType type);
    // The next purchase of a type from the record's level is a breakthrough; false for an unknown type.
    static bool IsBreakthroughPurchase(MainMenuUpgradeType type, const MainMenuUpgradeData& record);
    // The preview stats of the selected hero (hero 0 without a save).
    static PlayerStats GetSelectedHeroPreviewStats();
    // From 1,000 with "k", from 1,000,000 with "M", at most two decimals.
    static std::string FormatValue(float value);
    // The configured base damage plus the selected hero's damage mastery.
    static float GetPermanentBaseDamage();
};

}  // namespace game
