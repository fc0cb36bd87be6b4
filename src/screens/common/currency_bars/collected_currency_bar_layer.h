#pragma once

#include <vector>

#include "core/game_event_bus.h"
#include "data/records/resource_data.h"
#include "screens/common/currency_bars/currency_count_motion.h"
#include "ui/layers/layer_base.h"

namespace engine {
class Text;
}

namespace game {

// A balance bar that, while a run screen is shown, adds what the run has collected so far (the diamond
// and ruby bars). The figure is written at once when the bar is enabled, initialised or shown and when
// the run's collected rewards change, and counts (CurrencyCountMotion) when the balance changes. A
// disabled bar drops its count. Main thread only.
class CollectedCurrencyBarLayer : public LayerBase {
public:
    using LayerBase::InitData;
    void InitData() override;
    void ShowLayerAsync() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The figure written last.
    int shownValue() const { return count_.shownValue(); }

protected:
    // runLayerTypes: the run screens during which the run's collected amount counts.
    CollectedCurrencyBarLayer(LayerType layerType, ResourceTypes resource,
                              GameEventBus::Event& balanceChanged, std::vector<LayerType> runLayerTypes);

    // The saved balance, plus the run's collected amount while one of the run screens is shown and the
    // run's hero has statistics; rounded halves to even.
    int GetDisplayedBalance() const;
    // Drops the count and writes the displayed balance.
    void UpdateText();
    void SetText(int value);
    // Counts to the displayed balance after the count's delay.
    void AnimateText();

    // The text that shows the figure, or nullptr.
    virtual engine::Text* FigureText() const = 0;

private:
    ResourceTypes resource_;
    GameEventBus::Event* balanceChanged_;
    std::vector<LayerType> runLayerTypes_;
    CurrencyCountMotion count_;
};

}  // namespace game
