#include "screens/roguelike/ui_skill_upgrade_item.h"

#include "engine/ui/button.h"
#include "hero/player_control.h"
#include "roguelike/roguelike_offer_popup.h"

namespace game {

void UISkillUpgradeItem::ConfigureRogueLikeSelection(RoguelikeOfferPopup* popup, int slotIndex) {
    popup_ = popup;
    slotIndex_ = slotIndex;
}

void UISkillUpgradeItem::SetSelectionInteractable(bool interactable) {
    if (selectBtn) selectBtn->SetInteractable(interactable);
}

void UISkillUpgradeItem::ResetStarVfxToInitialState() {}

void UISkillUpgradeItem::PlayStarVfxWhenVisible() {}

void UISkillUpgradeItem::SetData(const NewSkillCardData* data, PlayerControl* player) {
    if (data == nullptr) return;
    newSkillCard_ = *data;
    skillUpgradeCard_.reset();
    player_ = engine::Ref<PlayerControl>(player);
}

void UISkillUpgradeItem::SetData(const SkillUpgradeCardData* data, PlayerControl* player) {
    if (data == nullptr) return;
    skillUpgradeCard_ = *data;
    newSkillCard_.reset();
    player_ = engine::Ref<PlayerControl>(player);
}

void UISkillUpgradeItem::OnSelectCard() {
    if (popup_ != nullptr && slotIndex_ >= 0) popup_->RequestCardSelection(slotIndex_);
}

}  // namespace game
