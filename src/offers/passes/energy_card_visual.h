#pragma once

#include "offers/passes/card_base_visual.h"

namespace game {

// The energy pass card: the purchase reward, and the energy cap and regeneration interval without the
// pass and with it (drawn only while the energy system exists).
class EnergyCardVisual : public CardBaseVisual {
public:
    engine::ObjectLink<UIItemTemplate> itemPurchaseReward;
    engine::ObjectLink<UIItemTemplate> itemCapCurrent;
    engine::ObjectLink<UIItemTemplate> itemCapUpgraded;
    engine::ObjectLink<UIItemTemplate> itemRechargeCurrent;
    engine::ObjectLink<UIItemTemplate> itemRechargeUpgraded;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        CardBaseVisual::Describe(v, self);
        v.Member("itemPurchaseReward", self.itemPurchaseReward);
        v.Member("itemCapCurrent", self.itemCapCurrent);
        v.Member("itemCapUpgraded", self.itemCapUpgraded);
        v.Member("itemRechargeCurrent", self.itemRechargeCurrent);
        v.Member("itemRechargeUpgraded", self.itemRechargeUpgraded);
    }

    void UpdateVisual() override;
    // Whole minutes of an interval, rounded half to even, never below 1.
    static int Minutes(int seconds);

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
