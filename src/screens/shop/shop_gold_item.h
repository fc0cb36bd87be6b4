#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/text.h"
#include "screens/shop/shop_item_logic.h"

namespace game {

// The gold amount of a logic row: after each refresh of the row, its product's first gold reward. Main
// thread only.
class ShopGoldItem : public engine::Behaviour {
public:
    engine::ObjectLink<ShopItemLogic> logic;
    engine::ObjectLink<engine::Text> goldAmountTxt;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("logic", self.logic);
        v.Member("goldAmountTxt", self.goldAmountTxt);
    }

    void OnLogicRefreshed();
    // A product without a gold reward leaves the text as it is.
    void UpdateGoldAmount();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
