/*
 * Draws the speed card by pairing daily rewards with widgets by index, then writes the gem and
 * energy quantities of the whole reward list into the description.
 */
#include "offers/passes/speed_card_visual.h"

#include "core/text/text_utility.h"
#include "offers/passes/card_pass_service.h"

namespace game {

void SpeedCardVisual::UpdateVisual() {
    CardBaseVisual::UpdateVisual();
    if (!logic()) return;
    const RewardItemSO* catalogue = RewardCatalogue();
    const auto* daily = dynamic_cast<const IDailyRewardCard*>(Model());
    const RewardList noRewards;
    // noRewards is a named local so that this reference stays valid to the end of the method.
    const RewardList& rewards = daily ? daily->DailyRewards() : noRewards;
    for (size_t i = 0; i < itemsDailyReward.size(); ++i) {
        const engine::ObjectLink<UIItemTemplate>& widget = itemsDailyReward[i];
        if (!widget) continue;
        // With three widgets and two rewards the third widget gets null; rewards beyond the last
        // widget are not drawn but stay in the list the description reads.
        const RewardItem* reward = i < rewards.size() ? rewards[i].get() : nullptr;
        widget->SetPlus(true);
        ShowReward(widget, reward, catalogue);
    }
    if (textDescription)
        textDescription->SetText(TextUtility::GetI2Format(
            DescriptionTerm, CardPassService::GetRewardQuantity(&rewards, RewardType::Gem),
            CardPassService::GetRewardQuantity(&rewards, RewardType::Energy)));
}

void SpeedCardVisual::OnCloned(const engine::CloneMap& clones) {
    CardBaseVisual::OnCloned(clones);
    for (engine::ObjectLink<UIItemTemplate>& widget : itemsDailyReward) widget.Remap(clones);
    textDescription.Remap(clones);
}

}  // namespace game
