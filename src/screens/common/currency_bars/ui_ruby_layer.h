#pragma once

#include "engine/content/object_link.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "reward_views/fly/counter_reward_target_source.h"
#include "screens/common/currency_bars/collected_currency_bar_layer.h"

namespace game {

// The ruby bar: the ruby balance, plus the run's collected rubies during a run; counts on each balance
// change. Its target is where ruby bursts land, named only by a bar that is exactly a UIRubyLayer.
class UIRubyLayer : public CollectedCurrencyBarLayer, public CounterRewardTargetSource {
public:
    UIRubyLayer();

    engine::ObjectLink<engine::Text> rubyText;
    engine::ObjectLink<engine::RectTransform> rubyRewardTarget;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("rubyText", self.rubyText);
        v.Member("rubyRewardTarget", self.rubyRewardTarget);
    }

    // Where flying rubies land; may be missing.
    engine::RectTransform* RubyRewardTarget() const { return rubyRewardTarget.Get(); }
    engine::RectTransform* CounterRewardTargetOf(RewardType type) const override;

    void UpdateRubyText() { UpdateText(); }
    int GetDisplayedRubyBalance() const { return GetDisplayedBalance(); }
    void SetRubyText(int value) { SetText(value); }
    void AnimateRubyText() { AnimateText(); }

    void OnCloned(const engine::CloneMap& clones) override;

protected:
    engine::Text* FigureText() const override { return rubyText.Get(); }
};

}  // namespace game
