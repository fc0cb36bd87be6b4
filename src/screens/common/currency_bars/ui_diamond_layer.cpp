/*
 * Sets up the shared collected-currency bar for diamonds and adds a landing target for diamond
 * rewards and an optional end-of-run show animation.
 */
#include "screens/common/currency_bars/ui_diamond_layer.h"

namespace game {

UIDiamondLayer::UIDiamondLayer()
    : CollectedCurrencyBarLayer(LayerType::DiamondLayer, ResourceTypes::Diamond,
                                GameEventBus::OnDiamondChange,
                                {LayerType::GamePlayLayer, LayerType::EnergyChallengeLayer}) {}

engine::RectTransform* UIDiamondLayer::CounterRewardTargetOf(RewardType type) const {
    // Other reward types get nullptr, and so does Diamond when the target link is empty, so
    // callers must handle a null result.
    return type == RewardType::Diamond ? DiamondRewardTarget() : nullptr;
}

void UIDiamondLayer::UseEndGameAnimationOnNextShow() {
    if (showLayerAnimator) showLayerAnimator->SetNextShowStateIndex(kEndGameShowStateIndex);
}

void UIDiamondLayer::OnCloned(const engine::CloneMap& clones) {
    CollectedCurrencyBarLayer::OnCloned(clones);
    diamondText.Remap(clones);
    diamondRewardTarget.Remap(clones);
    showLayerAnimator.Remap(clones);
}

}  // namespace game
