#pragma once

#include <optional>

#include "engine/content/object_link.h"
#include "engine/ui/text.h"
#include "ui/layers/layer_base.h"

namespace game {

// The run's gold bar: the gold balance, abbreviated, or the amount the end-of-run display holds through
// "CurrencyDisplayOverride" until it releases it. Written on initialise, show, gold changes and changes of
// the run's collected rewards. Main thread only.
class UICurrencyInGameLayer : public LayerBase {
public:
    UICurrencyInGameLayer() : LayerBase(LayerType::CurrencyInGameLayer) {}

    engine::ObjectLink<engine::Text> currencyText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("currencyText", self.currencyText);
    }

    using LayerBase::InitData;
    void InitData() override;
    void ShowLayerAsync() override;

    // 0 without player data; otherwise the override when one holds, else the gold balance.
    void UpdateGoldText();
    // Takes the running emission's payload: a gold override holds or is released; anything else is ignored.
    void OnCurrencyDisplayOverride();

    const std::optional<int>& goldOverride() const { return goldOverride_; }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    std::optional<int> goldOverride_;
};

}  // namespace game
