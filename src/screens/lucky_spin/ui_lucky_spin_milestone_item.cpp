/*
 * Draws one milestone from the spins made and the claimed flag, and reports a press on its button
 * by milestone id. Setup first settles claimable_ and claimed_, and the rest of the drawing
 * follows from these two. A claim changes nothing here; the item keeps its look until Setup is
 * called again.
 */
#include "screens/lucky_spin/ui_lucky_spin_milestone_item.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/text/text_utility.h"
#include "engine/text/string_format.h"

namespace game {

void UILuckySpinMilestoneItem::Awake() {
    if (claimButton)
        claimButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinMilestoneItem::Claim>(this));
}

void UILuckySpinMilestoneItem::OnDestroy() {
    if (claimButton)
        claimButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinMilestoneItem::Claim>(this));
}

void UILuckySpinMilestoneItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    requirementText.Remap(clones);
    stateText.Remap(clones);
    icon.Remap(clones);
    claimButton.Remap(clones);
    notification.Remap(clones);
    claimedIndicator.Remap(clones);
}

void UILuckySpinMilestoneItem::Setup(const LuckySpinMilestoneConfig& milestone, int currentSpins,
                                     bool claimed, const Sprite& fallbackIcon, ClaimCallback onClaim) {
    milestoneId_ = milestone.MilestoneId;
    onClaim_ = std::move(onClaim);
    claimed_ = claimed;
    // With 10 spins required, 9 is locked, 10 and 12 are claimable, and a claimed milestone is not
    // claimable at any count.
    claimable_ = !claimed && currentSpins >= milestone.RequiredSpins;
    if (notification) notification->SetActive(claimable_);
    if (claimedIndicator) claimedIndicator->SetActive(claimed_);
    if (requirementText) {
        // Quantities are added up across reward types, so 5 of one and 20 of another show "25".
        // Null entries are skipped.
        int64_t total = 0;
        for (const RewardItemPtr& reward : milestone.Rewards)
            if (reward) total += reward->Quantity;
        requirementText->SetText(std::to_string(total));
    }
    if (stateText) {
        stateText->gameObject()->SetActive(!claimed_);
        // A claimed milestone with 12 of 10 spins gets "10/10" through the cap, but its text is
        // hidden.
        stateText->SetText(claimable_
                               ? TextUtility::GetI2(ClaimTerm)
                               : engine::Format("{0}/{1}", std::min(currentSpins, milestone.RequiredSpins),
                                                milestone.RequiredSpins));
        stateText->SetColor(claimable_ ? kClaimableColor : engine::Vector4{1.0f});
    }
    if (icon) {
        icon->SetSprite(milestone.IconOverride.empty() ? fallbackIcon : milestone.IconOverride);
        // With neither an override nor a fallback sprite the image is switched off.
        icon->SetEnabled(!icon->sprite().empty());
        icon->SetColor(claimed_ ? kClaimedIconColor : engine::Vector4{1.0f});
    }
    if (claimButton) claimButton->SetInteractable(claimable_);
}

void UILuckySpinMilestoneItem::Claim() {
    if (onClaim_) onClaim_(milestoneId_);
}

}  // namespace game
