/*
 * Fills the parts of a shop row by passing each value to its linked widget when that link is set.
 * Names go through the localisation lookup, while price, reward and rate strings are shown as
 * given. The reward text is the one link that can be found late, by object name.
 */
#include "screens/shop/shop_item_ui.h"

#include "core/text/text_utility.h"
#include "ui/widgets/find_component_by_name.h"

namespace game {

void ShopItemUI::SetName(const std::string& value) {
    if (nameTxt) nameTxt->SetText(TextUtility::GetI2(value));
}

void ShopItemUI::SetPrice(const std::string& value) {
    if (priceTxt) priceTxt->SetText(value);
}

void ShopItemUI::SetRewardValue(const std::string& value) {
    ResolveRewardValueText();
    if (rewardValueTxt) rewardValueTxt->SetText(value);
}

void ShopItemUI::SetSaleRate(const std::string& value) {
    if (saleRateTxt) saleRateTxt->SetText(value);
}

void ShopItemUI::SetSaleTagActive(bool active) {
    if (saleTag) saleTag->SetActive(active);
}

void ShopItemUI::SetPurchaseInteractable(bool interactable) {
    if (purchaseButton) purchaseButton->SetInteractable(interactable);
}

void ShopItemUI::ResolveRewardValueText() {
    // Searched only while the link is empty: a hit is kept, and a miss is tried again at the next
    // call.
    if (!rewardValueTxt) rewardValueTxt = FindComponentByName<engine::Text>(*gameObject(), kRewardValueName);
}

void ShopItemUI::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    nameTxt.Remap(clones);
    priceTxt.Remap(clones);
    rewardValueTxt.Remap(clones);
    saleRateTxt.Remap(clones);
    purchaseButton.Remap(clones);
    saleTag.Remap(clones);
}

}  // namespace game
