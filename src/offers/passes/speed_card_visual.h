#pragma once

#include <vector>

#include "offers/passes/card_base_visual.h"

namespace game {

// The speed pass card: each daily reward with a plus sign, and a description of the gems and energy they
// add up to.
class SpeedCardVisual : public CardBaseVisual {
public:
    static constexpr const char* DescriptionTerm = "speed_card_desc";

    std::vector<engine::ObjectLink<UIItemTemplate>> itemsDailyReward;
    engine::ObjectLink<engine::Text> textDescription;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        CardBaseVisual::Describe(v, self);
        v.Member("itemsDailyReward", self.itemsDailyReward);
        v.Member("textDescription", self.textDescription);
    }

    void UpdateVisual() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
