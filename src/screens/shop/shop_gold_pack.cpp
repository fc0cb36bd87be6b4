/*
 * Extends the store row's setup with the product's first gold quantity, written through a virtual
 * setter that subclasses can replace.
 */
#include "screens/shop/shop_gold_pack.h"

#include <optional>

#include "screens/shop/shop_catalogue.h"

namespace game {

void ShopGoldPack::SetupData() {
    // The base setup goes first, because ProductInfo is read right after it.
    StoreItem::SetupData();
    if (!ProductInfo) return;
    if (const std::optional<int> gold = ShopCatalogue::FirstRewardQuantity(*ProductInfo, RewardType::Gold))
        SetGoldAmount(ShopCatalogue::QuantityText(*gold));
}

void ShopGoldPack::SetGoldAmount(const std::string& goldAmount) {
    if (goldAmountTxt) goldAmountTxt->SetText(goldAmount);
}

void ShopGoldPack::OnCloned(const engine::CloneMap& clones) {
    StoreItem::OnCloned(clones);
    goldAmountTxt.Remap(clones);
}

}  // namespace game
