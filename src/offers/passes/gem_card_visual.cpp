/*
 * Fills the gem card's three reward slots from its model, once the base view is drawn and a logic
 * object exists.
 */
#include "offers/passes/gem_card_visual.h"

#include "config/economy/play_reward_card.h"

namespace game {

void GemCardVisual::UpdateVisual() {
    CardBaseVisual::UpdateVisual();
    if (!logic()) return;
    const RewardItemSO* catalogue = RewardCatalogue();
    ShowPurchaseReward(itemPurchaseReward, catalogue);
    ShowReward(itemDailyReward, FirstDailyReward(), catalogue);
    const auto* play = dynamic_cast<const IPlayRewardCard*>(Model());
    // A model without play rewards passes null, so ShowReward still runs for the slot.
    ShowReward(itemRewardsWhenPlay, play ? FirstReward(play->PlayRewards()) : nullptr, catalogue);
}

void GemCardVisual::OnCloned(const engine::CloneMap& clones) {
    CardBaseVisual::OnCloned(clones);
    itemPurchaseReward.Remap(clones);
    itemDailyReward.Remap(clones);
    itemRewardsWhenPlay.Remap(clones);
}

}  // namespace game
