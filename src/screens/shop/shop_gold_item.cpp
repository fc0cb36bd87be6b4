/*
 * Copies the first gold quantity of the linked logic's product into a text, on waking and again
 * after each refresh the logic reports.
 */
#include "screens/shop/shop_gold_item.h"

#include <optional>

#include "screens/shop/shop_catalogue.h"

namespace game {

void ShopGoldItem::OnLogicRefreshed() {
    UpdateGoldAmount();
}

void ShopGoldItem::UpdateGoldAmount() {
    // ProductInfo is empty when the catalogue has no entry; the old text then stays.
    if (!logic || !logic->ProductInfo || !goldAmountTxt) return;
    if (const std::optional<int> gold =
            ShopCatalogue::FirstRewardQuantity(*logic->ProductInfo, RewardType::Gold))
        goldAmountTxt->SetText(ShopCatalogue::QuantityText(*gold));
}

// A logic that woke first has refreshed already: its amount is shown at once.
void ShopGoldItem::Awake() {
    if (!logic) return;
    logic->OnAfterRefreshData += MulticastDelegate<>::Handler::Bind<&ShopGoldItem::OnLogicRefreshed>(this);
    UpdateGoldAmount();
}

void ShopGoldItem::OnDestroy() {
    // The logic may be destroyed before this object, so the link is tested before unsubscribing.
    if (logic)
        logic->OnAfterRefreshData -=
            MulticastDelegate<>::Handler::Bind<&ShopGoldItem::OnLogicRefreshed>(this);
}

void ShopGoldItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    logic.Remap(clones);
    goldAmountTxt.Remap(clones);
}

}  // namespace game
