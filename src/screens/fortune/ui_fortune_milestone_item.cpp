/*
 * Draws one milestone of the strip and passes its claim press on. Setup derives claimed and
 * claimable from the values given, and the texts, icon, background and button follow from those
 * two flags. Nothing here grants a reward: Claim hands the id to the callback, and a later Setup
 * shows the outcome.
 */
#include "screens/fortune/ui_fortune_milestone_item.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/text/text_utility.h"
#include "engine/text/string_format.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"

namespace game {

void UIFortuneMilestoneItem::Awake() {
    if (claimButton)
        claimButton->onClick().AddListener(engine::Action::Bind<&UIFortuneMilestoneItem::Claim>(this));
}

void UIFortuneMilestoneItem::OnDestroy() {
    if (claimButton)
        claimButton->onClick().RemoveListener(engine::Action::Bind<&UIFortuneMilestoneItem::Claim>(this));
}

void UIFortuneMilestoneItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    requirementText.Remap(clones);
    stateText.Remap(clones);
    icon.Remap(clones);
    background.Remap(clones);
    claimButton.Remap(clones);
    notification.Remap(clones);
    canClaimObject.Remap(clones);
    claimedIndicator.Remap(clones);
}

void UIFortuneMilestoneItem::Setup(const std::string& milestoneId, int requiredSpins,
                                   const RewardList* rewards, const Sprite& iconOverride, int currentSpins,
                                   bool claimed, const Sprite& fallbackIcon, ClaimCallback onClaim) {
    milestoneId_ = milestoneId;
    onClaim_ = std::move(onClaim);
    claimed_ = claimed;
    // Reaching the requirement exactly is enough: with 10 required, 10 spins can be claimed and 9
    // cannot. A claimed milestone is never claimable, whatever the count.
    claimable_ = !claimed && currentSpins >= requiredSpins;
    if (notification) notification->SetActive(claimable_);
    if (canClaimObject) canClaimObject->SetActive(claimable_);
    if (claimedIndicator) claimedIndicator->SetActive(claimed_);
    if (requirementText) {
        // Quantities of different rewards are added into one number, so 50 of one and 20 of
        // another show 70. Null entries are skipped, and no list gives 0.
        int64_t total = 0;
        if (rewards != nullptr)
            for (const RewardItemPtr& reward : *rewards)
                if (reward) total += reward->Quantity;
        requirementText->SetText(std::to_string(total));
    }
    if (stateText) {
        stateText->gameObject()->SetActive(!claimed_);
        // An unreached milestone reads like 9/10. The cap only matters for a claimed one, whose
        // label is hidden.
        stateText->SetText(
            claimable_ ? TextUtility::GetI2(ClaimTerm)
                       : engine::Format("{0}/{1}", std::min(currentSpins, requiredSpins), requiredSpins));
        stateText->SetColor(claimable_ ? kClaimableColor : engine::Vector4{1.0f});
    }
    if (icon) {
        icon->SetSprite(iconOverride.empty() ? fallbackIcon : iconOverride);
        icon->SetEnabled(!icon->sprite().empty());
        icon->SetColor(claimed_ ? kClaimedIconColor : engine::Vector4{1.0f});
    }
    SetBackground(rewards != nullptr ? LuckySpinUIUtility::GetRewardBackground(*rewards) : Sprite{});
    if (claimButton) claimButton->SetInteractable(claimable_);
}

void UIFortuneMilestoneItem::SetBackground(const Sprite& sprite) {
    if (!background) return;
    // The layout's own sprite is remembered before the first replacement. Captured later, it would
    // be a reward's background, and milestones without one would show that instead.
    if (!defaultBackgroundCaptured_) {
        defaultBackground_ = background->sprite();
        defaultBackgroundCaptured_ = true;
    }
    background->SetSprite(sprite.empty() ? defaultBackground_ : sprite);
}

void UIFortuneMilestoneItem::Claim() {
    if (onClaim_) onClaim_(milestoneId_);
}

}  // namespace game
