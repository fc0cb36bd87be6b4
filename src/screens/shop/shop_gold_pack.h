#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/ui/text.h"
#include "screens/shop/store_item.h"

namespace game {

// A gold pack row: a store row that also shows its product's first gold reward. Main thread only.
class ShopGoldPack : public StoreItem {
public:
    engine::ObjectLink<engine::Text> goldAmountTxt;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        StoreItem::Describe(v, self);
        v.Member("goldAmountTxt", self.goldAmountTxt);
    }

    void SetupData() override;
    virtual void SetGoldAmount(const std::string& goldAmount);

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
