#pragma once

#include "engine/platform/static_resets.h"
#include "screens/common/currency_bars/ui_gem_layer.h"

namespace game {

// The run's gem bar: a gem bar that flies while the menu's gem bar is not in the last shown group, reports
// 0.7 s to the reward popup and leaves its shop button to the screen's content. The one created last is
// the active in-run bar until it is destroyed.
class UIGemGamePlayLayer : public UIGemLayer {
public:
    static constexpr float kReportedFlightSeconds = 0.7f;

    UIGemGamePlayLayer() : UIGemLayer(LayerType::GemGamePlayLayer) {}

    static UIGemGamePlayLayer* ActiveInGameLayer() { return activeInGame_.Get(); }
    // The active in-run bar exists and is active and enabled.
    static bool IsInGameFlyActive();

    void Awake() override;
    void OnDestroy() override;

protected:
    bool IsFlightBlocked() const override;
    float ReportedFlightSeconds() const override { return kReportedFlightSeconds; }
    bool WiresShopButton() const override { return false; }

private:
    static inline engine::Ref<UIGemGamePlayLayer> activeInGame_;
    static inline const engine::StaticResetRegistration resetAtBoot_{"UIGemGamePlayLayer",
                                                                     [] { activeInGame_ = {}; }};
};

}  // namespace game
