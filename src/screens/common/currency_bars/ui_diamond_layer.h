#pragma once

#include "engine/content/object_link.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "reward_views/fly/counter_reward_target_source.h"
#include "screens/common/currency_bars/collected_currency_bar_layer.h"
#include "screens/common/show_layer_animator.h"

namespace game {

// The diamond bar: the diamond balance, plus the run's collected diamonds during a run or an energy
// challenge; counts on each balance change. Its target is where diamond bursts land; its show animator
// (optional) gives the end-of-run look to the show that follows UseEndGameAnimationOnNextShow.
class UIDiamondLayer : public CollectedCurrencyBarLayer, public CounterRewardTargetSource {
public:
    // The show animator's state of the end-of-run look.
    static constexpr int kEndGameShowStateIndex = 2;

    UIDiamondLayer();

    engine::ObjectLink<engine::Text> diamondText;
    engine::ObjectLink<engine::RectTransform> diamondRewardTarget;
    engine::ObjectLink<ShowLayerAnimator> showLayerAnimator;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("diamondText", self.diamondText);
        v.Member("diamondRewardTarget", self.diamondRewardTarget);
        v.Member("showLayerAnimator", self.showLayerAnimator);
    }

    // The next show (only) takes the end-of-run look.
    void UseEndGameAnimationOnNextShow();

    // Where flying diamonds land; may be missing.
    engine::RectTransform* DiamondRewardTarget() const { return diamondRewardTarget.Get(); }
    engine::RectTransform* CounterRewardTargetOf(RewardType type) const override;

    void UpdateDiamondText() { UpdateText(); }
    int GetDisplayedDiamondBalance() const { return GetDisplayedBalance(); }
    void SetDiamondText(int value) { SetText(value); }
    void AnimateDiamondText() { AnimateText(); }

    void OnCloned(const engine::CloneMap& clones) override;

protected:
    engine::Text* FigureText() const override { return diamondText.Get(); }
};

}  // namespace game
