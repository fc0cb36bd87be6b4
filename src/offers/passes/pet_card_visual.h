#pragma once

#include "offers/passes/card_base_visual.h"

namespace game {

// The pet pass card (the shop's and the pet screen's popup): its daily reward.
class PetCardVisual : public CardBaseVisual {
public:
    engine::ObjectLink<UIItemTemplate> itemDailyReward;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        CardBaseVisual::Describe(v, self);
        v.Member("itemDailyReward", self.itemDailyReward);
    }

    void UpdateVisual() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
