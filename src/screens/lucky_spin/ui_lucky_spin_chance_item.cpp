/*
 * Fills a chance row with an icon, a reward count and a percentage. The slot form of Setup only
 * unpacks the slot and passes its parts to the list form, which does the drawing.
 */
#include "screens/lucky_spin/ui_lucky_spin_chance_item.h"

#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"
#include "screens/lucky_spin/reward_quantity_text.h"

namespace game {

void UILuckySpinChanceItem::Setup(const LuckySpinSlotConfig& slot, double chance) {
    Setup(&slot.Rewards, slot.IconOverride, chance);
}

void UILuckySpinChanceItem::Setup(const RewardList* rewards, const Sprite& iconOverride, double chance) {
    if (icon) {
        icon->SetSprite(!iconOverride.empty() ? iconOverride
                        : rewards != nullptr  ? LuckySpinUIUtility::GetRewardIcon(*rewards)
                                              : Sprite{});
        // Tests the sprite just set, so the image is hidden when neither the override nor the
        // rewards supply one.
        icon->SetEnabled(!icon->sprite().empty());
    }
    if (amountText) amountText->SetText(RewardQuantityText(rewards));
    if (rateText) rateText->SetText(FormatRate(chance));
}

std::string UILuckySpinChanceItem::FormatRate(double chance) {
    // The chance is already in percent and is not scaled: 0.5 reads "0.5%", not "50%".
    return engine::FormatNumber(chance, "0.##", engine::Culture::Invariant()) + "%";
}

void UILuckySpinChanceItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    icon.Remap(clones);
    amountText.Remap(clones);
    rateText.Remap(clones);
}

}  // namespace game
