#pragma once

#include "offers/passes/card_base_visual.h"

namespace game {

// The gem pass card: the purchase reward, the daily reward and the reward of each campaign run start.
class GemCardVisual : public CardBaseVisual {
public:
    engine::ObjectLink<UIItemTemplate> itemPurchaseReward;
    engine::ObjectLink<UIItemTemplate> itemDailyReward;
    engine::ObjectLink<UIItemTemplate> itemRewardsWhenPlay;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        CardBaseVisual::Describe(v, self);
        v.Member("itemPurchaseReward", self.itemPurchaseReward);
        v.Member("itemDailyReward", self.itemDailyReward);
        v.Member("itemRewardsWhenPlay", self.itemRewardsWhenPlay);
    }

    void UpdateVisual() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
