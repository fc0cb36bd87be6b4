/*
 * Dresses a reward cell for its side of the row. The side is remembered, because each SetupData
 * runs the base set-up first and then lays that side's backgrounds over the result; the lock and
 * claim marks are switched separately by the caller.
 */
#include "screens/growth_fund/ui_item_growth_fund.h"

namespace game {

namespace {

void ShowIfPresent(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UIItemGrowthFund::SetPurchaseSide(bool isPurchase) {
    isPurchaseSide_ = isPurchase;
    ApplySideBackgrounds();
}

void UIItemGrowthFund::ApplySideBackgrounds() {
    const std::vector<Sprite>& backgrounds = SideBackgrounds();
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        // Slots pair by index: with an empty first picture and a filled second, just slot 1 is
        // replaced.
        if (!backgrounds[i].empty()) SetBackgroundAt(static_cast<int>(i), backgrounds[i]);
    }
}

void UIItemGrowthFund::SetupData(const RewardItem* reward, const RewardItemSO* table, bool isFirstBonus) {
    UIItemTemplate::SetupData(reward, table, isFirstBonus);
    // This must follow the base call, or the reward's own backgrounds would cover the side's.
    ApplySideBackgrounds();
}

Sprite UIItemGrowthFund::SideBackground() const {
    const std::vector<Sprite>& backgrounds = SideBackgrounds();
    return backgrounds.empty() ? Sprite{} : backgrounds.front();
}

void UIItemGrowthFund::SetPremiumLocked(bool locked) {
    ShowIfPresent(objectPremiumLocked, locked);
}

void UIItemGrowthFund::SetClaimState(bool claimed, bool canClaim) {
    ShowIfPresent(objectClaimed, claimed);
    ShowIfPresent(objectCanClaim, canClaim);
}

void UIItemGrowthFund::OnCloned(const engine::CloneMap& clones) {
    UIItemTemplate::OnCloned(clones);
    objectPremiumLocked.Remap(clones);
    objectClaimed.Remap(clones);
    objectCanClaim.Remap(clones);
}

}  // namespace game
