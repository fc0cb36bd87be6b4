#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"
#include "progression/main_menu_upgrade_manager.h"

namespace game {

struct EquipmentMutationResult;

// The selected hero's resulting stats with the worn equipment, the main-menu upgrades and the pet bonuses.
// Refreshes while enabled on save validation, stat upgrades, equipment commits and pet changes.
class HeroEquipmentStatsView final : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Text> hpText;
    engine::ObjectLink<engine::Text> damageText;
    engine::ObjectLink<engine::Text> rangeAttackText;
    engine::ObjectLink<engine::Text> rateAttackText;
    engine::ObjectLink<engine::Text> critChanceText;
    engine::ObjectLink<engine::Text> critDamageText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("hpText", self.hpText);
        v.Member("damageText", self.damageText);
        v.Member("rangeAttackText", self.rangeAttackText);
        v.Member("rateAttackText", self.rateAttackText);
        v.Member("critChanceText", self.critChanceText);
        v.Member("critDamageText", self.critDamageText);
    }

    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void HandleUpgrade(MainMenuUpgradeType type);
    void HandleCommitted(const EquipmentMutationResult& result);
};

}  // namespace game
