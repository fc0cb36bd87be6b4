#pragma once

#include "engine/content/object_link.h"
#include "engine/ui/text.h"
#include "ui/layers/layer_base.h"

namespace game {

// The energy bar beside the menu's currency bars: the energy balance ("N0"), written when the bar is set
// up and each time it is shown; empty without a save. Main thread only.
class UIHeartLayer : public LayerBase {
public:
    UIHeartLayer() : LayerBase(LayerType::HeartLayer) {}

    engine::ObjectLink<engine::Text> heartText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("heartText", self.heartText);
    }

    using LayerBase::InitData;
    void InitData() override;
    void ShowLayerAsync() override;
    void UpdateHeartText();

    void OnCloned(const engine::CloneMap& clones) override {
        LayerBase::OnCloned(clones);
        heartText.Remap(clones);
    }
};

}  // namespace game
