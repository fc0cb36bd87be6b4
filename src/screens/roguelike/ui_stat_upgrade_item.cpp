#include "screens/roguelike/ui_stat_upgrade_item.h"

#include "engine/ui/button.h"
#include "hero/player_control.h"
#include "roguelike/hero_stat_card_data.h"
#include "roguelike/roguelike_offer_popup.h"

namespace game {

void UIStatUpgradeItem::ConfigureRogueLikeSelection(RoguelikeOfferPopup* popup, int slotIndex) {
    popup_ = popup;
    slotIndex_ = slotIndex;
}

void UIStatUpgradeItem::SetSelectionInteractable(bool interactable) {
    if (selectBtn) selectBtn->SetInteractable(interactable);
}

void UIStatUpgradeItem::ResetStarVfxToInitialState() {}

void UIStatUpgradeItem::SetData(const HeroStatCardData* cardData, PlayerControl* player) {
    if (cardData == nullptr) return;
    statInfo_ = cardData->UpgradeInfo();
    player_ = engine::Ref<PlayerControl>(player);
}

void UIStatUpgradeItem::SetData(const StatUpgradeInfor& info, PlayerControl* player) {
    statInfo_ = info;
    player_ = engine::Ref<PlayerControl>(player);
}

void UIStatUpgradeItem::OnSelectUpgrade() {
    if (popup_ != nullptr && slotIndex_ >= 0 && statInfo_) popup_->RequestCardSelection(slotIndex_);
}

}  // namespace game
