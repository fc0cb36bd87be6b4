#pragma once

#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "screens/shop/shop_item_logic.h"

namespace game {

// A group of logic rows on the shop: shown while one of its rows is. Main thread only.
class ShopGroupBase : public engine::Behaviour {
public:
    std::vector<engine::ObjectLink<ShopItemLogic>> shopItems;
    engine::ObjectLink<engine::GameObject> titleSaleTag;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("shopItems", self.shopItems);
        v.Member("titleSaleTag", self.titleSaleTag);
    }

    // Active exactly when a listed row is itself active; an empty list leaves the group as it is.
    void CheckAllItemsPurchased();
    virtual void SetActive(bool isActive);
    void SetTitleSaleTagActive(bool active);

    // The first frame's check.
    void Start() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

// The group of the bundle rows.
class ShopBundleGroup : public ShopGroupBase {};

}  // namespace game
