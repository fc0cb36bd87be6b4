/*
 * Picks a background for a reward cell and hides the image when the chosen sprite is empty. The
 * base class fills in the rest of the cell first, so a cell without a background image still shows
 * its reward.
 */
#include "screens/challenges/ui_item_challenge_detail.h"

#include "engine/scene/game_object.h"

namespace game {

void UIItemChallengeDetail::SetupData(const RewardItem* reward, const RewardItemSO* table,
                                      bool isFirstBonus) {
    UIItemTemplate::SetupData(reward, table, isFirstBonus);
    if (!background) return;
    const Sprite chosen = GetBackground(reward);
    background->SetSprite(chosen);
    background->gameObject()->SetActive(!chosen.empty());
}

Sprite UIItemChallengeDetail::GetBackground(const RewardItem* reward) const {
    if (reward == nullptr) return defaultBackground;
    const RewardBackground* anyItem = nullptr;
    for (const RewardBackground& entry : backgrounds) {
        if (entry.RewardType != reward->RewardType) continue;
        // An exact item match returns at once, even after a catch-all entry was seen. With entries
        // (type, 0) then (type, 7), item 7 gets the second and item 9 the first.
        if (entry.ItemId == reward->ItemId) return entry.Background;
        if (entry.ItemId == 0 && anyItem == nullptr) anyItem = &entry;
    }
    return anyItem != nullptr ? anyItem->Background : defaultBackground;
}

void UIItemChallengeDetail::OnCloned(const engine::CloneMap& clones) {
    UIItemTemplate::OnCloned(clones);
    background.Remap(clones);
}

}  // namespace game
