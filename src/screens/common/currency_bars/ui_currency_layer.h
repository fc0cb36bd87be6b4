#pragma once

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/common/currency_bars/currency_count_motion.h"
#include "ui/layers/layer_base.h"

namespace game {

// The menu's gold bar: the gold balance, abbreviated ("1.23M"), written by InitData and counted on each
// gold change. The count is stepped by the bar itself and dropped when the bar is disabled (the figure
// then jumps to the balance), so a bar that goes away mid-count is never written afterwards. Its button
// opens the shop's more-gold section. Main thread only.
class UICurrencyLayer : public LayerBase {
public:
    UICurrencyLayer() : LayerBase(LayerType::CurrencyLayer) {}

    engine::ObjectLink<engine::Button> moreGoldButton;
    engine::ObjectLink<engine::Text> goldText;
    engine::ObjectLink<engine::Image> goldIcon;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("moreGoldButton", self.moreGoldButton);
        v.Member("goldText", self.goldText);
        v.Member("goldIcon", self.goldIcon);
    }

    using LayerBase::InitData;
    // Writes the gold balance at once.
    void InitData() override;
    // Counts from the figure shown to the gold balance, after the count's delay.
    void OnGoldChange();
    // Opens the shop's more-gold section unless the shop is showing.
    void OnMoreGoldButtonClicked();

    // The figure written last.
    int shownGold() const { return count_.shownValue(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void SetGoldText(int gold);

    CurrencyCountMotion count_;
};

}  // namespace game
