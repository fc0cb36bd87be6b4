/*
 * Shows or hides a whole shop group according to its rows, checked at start and whenever a caller
 * asks.
 */
#include "screens/shop/shop_group_base.h"

#include <algorithm>

namespace game {

void ShopGroupBase::CheckAllItemsPurchased() {
    if (shopItems.empty()) return;
    // Looks at each row's own active flag, which hiding the group does not change, so a hidden
    // group can be shown again. Empty links count as hidden.
    SetActive(std::any_of(
        shopItems.begin(), shopItems.end(),
        [](const engine::ObjectLink<ShopItemLogic>& row) { return row && row->gameObject()->activeSelf(); }));
}

void ShopGroupBase::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

void ShopGroupBase::SetTitleSaleTagActive(bool active) {
    if (titleSaleTag) titleSaleTag->SetActive(active);
}

void ShopGroupBase::Start() {
    CheckAllItemsPurchased();
}

void ShopGroupBase::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    for (engine::ObjectLink<ShopItemLogic>& row : shopItems) row.Remap(clones);
    titleSaleTag.Remap(clones);
}

}  // namespace game
