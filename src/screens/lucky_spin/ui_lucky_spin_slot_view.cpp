/*
 * Draws one slot widget: the short Setup takes a slot config apart and passes its fields to the
 * detailed Setup, which writes to whichever of the four widgets are linked and skips the rest.
 */
#include "screens/lucky_spin/ui_lucky_spin_slot_view.h"

#include "screens/lucky_spin/reward_quantity_text.h"

namespace game {

void UILuckySpinSlotView::Setup(const LuckySpinSlotConfig* slot, const Sprite& fallbackIcon) {
    // Returns with the previous drawing still in place; the wheel view hides a widget that has no
    // slot.
    if (slot == nullptr) return;
    Setup(slot->IsSpecial, &slot->Rewards, slot->BackgroundOverride, slot->IconOverride, fallbackIcon);
}

void UILuckySpinSlotView::Setup(bool isSpecial, const RewardList* rewards, const Sprite& backgroundOverride,
                                const Sprite& iconOverride, const Sprite& fallbackIcon) {
    if (background) {
        background->SetSprite(backgroundOverride);
        background->SetColor(isSpecial ? kSpecialColor : kPlainColor);
    }
    if (icon) {
        icon->SetSprite(iconOverride.empty() ? fallbackIcon : iconOverride);
        // With neither an override nor a fallback the image is switched off, and a later Setup
        // with a sprite switches it on again.
        icon->SetEnabled(!icon->sprite().empty());
    }
    if (quantityText) quantityText->SetText(RewardQuantityText(rewards));
    if (specialMarker) specialMarker->SetActive(isSpecial);
}

void UILuckySpinSlotView::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    background.Remap(clones);
    icon.Remap(clones);
    quantityText.Remap(clones);
    specialMarker.Remap(clones);
}

}  // namespace game
