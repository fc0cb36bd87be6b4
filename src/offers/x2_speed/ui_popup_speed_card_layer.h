#pragma once

#include "engine/content/object_link.h"
#include "engine/delegate.h"
#include "engine/ui/button.h"
#include "offers/passes/speed_card_visual.h"
#include "ui/layers/layer_base.h"

namespace game {

// The speed card popup opened from the double-speed offer: the speed pass card, redrawn when the popup is
// set up and whenever a pass changes (a purchase inside the popup shows at once); the close button closes
// the top group. Every reference is optional. Main thread only.
class UIPopupSpeedCardLayer : public LayerBase {
public:
    UIPopupSpeedCardLayer() : LayerBase(LayerType::PopupSpeedCardLayer) {}

    engine::ObjectLink<SpeedCardVisual> speedCardVisual;
    engine::ObjectLink<engine::Button> closeButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("speedCardVisual", self.speedCardVisual);
        v.Member("closeButton", self.closeButton);
    }

    // Opens the popup; onClosed runs once, when it closes. Without a layer manager it runs at once.
    static void Show(engine::Action onClosed);

    using LayerBase::InitData;
    void InitData() override;
    // Runs the pending close action once after the base close.
    void CloseLayerAsync(bool force) override;
    void Refresh();
    void Close();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

    static void ResetOnPlay();

private:
    static inline engine::Action pendingOnClosed_;
};

}  // namespace game
