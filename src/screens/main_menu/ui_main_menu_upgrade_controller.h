#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "progression/main_menu_upgrade_manager.h"
#include "screens/main_menu/ui_player_stats_upgrade_menu_item.h"

namespace game {

// The main menu's three upgrade cards: hidden while the feature is locked, refreshed when the gold or the
// upgrades change, and the first-loss hint's targets. Every card is optional. Main thread only.
class UIMainMenuUpgradeController : public engine::Behaviour {
public:
    engine::ObjectLink<UIPlayerStatsUpgradeMenuItem> maxHpItem;
    engine::ObjectLink<UIPlayerStatsUpgradeMenuItem> incomeItem;
    engine::ObjectLink<UIPlayerStatsUpgradeMenuItem> powerUpItem;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("maxHpItem", self.maxHpItem);
        v.Member("incomeItem", self.incomeItem);
        v.Member("powerUpItem", self.powerUpItem);
    }

    // Sets each card up with its upgrade, then applies the unlock state.
    void InitializeController();
    // Applies the unlock state; unlocked, refreshes every card.
    void RefreshAllItems();
    // Every card active exactly while the feature is unlocked; the flag.
    bool ApplyUnlockState();
    // The upgrade's price is known and the gold covers it.
    static bool CanAfford(MainMenuUpgradeType type);
    // The power-up card when it exists and is affordable (isPowerUp), else the max-health card.
    engine::RectTransform* GetFirstLossHintTarget(bool& isPowerUp) const;
    // The max-health card when its upgrade is affordable.
    engine::RectTransform* GetAffordableMaxHpTarget() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void Subscribe();
    void Unsubscribe();
};

}  // namespace game
