#pragma once

#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/layers/layer_base.h"

namespace game {

// The locked feature's icon.
struct FeatureIconMapping {
    LayerType FeatureLayerType = LayerType::None;
    std::string FeatureIcon;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("FeatureLayerType", self.FeatureLayerType);
        v.Member("FeatureIcon", self.FeatureIcon);
    }
};

// The notice over a locked feature: its icon and what unlocks it (completed runs for the shop, otherwise
// a stage or a share of a stage's waves, from the progression bar's milestones). Inside a navigation group
// it lies between the tab's screen and the bar. Every reference is optional. Main thread only.
class UINewFeatureUnlockRequireLayer : public LayerBase {
public:
    UINewFeatureUnlockRequireLayer() : LayerBase(LayerType::NewFeatureUnlockRequireLayer) {}

    engine::ObjectLink<engine::Image> iconFeatureUnlock;
    engine::ObjectLink<engine::Text> textDesFeatureUnlock;
    engine::ObjectLink<engine::Button> tapToContinueButton;
    std::vector<FeatureIconMapping> featureIconMappings;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("iconFeatureUnlock", self.iconFeatureUnlock);
        v.Member("textDesFeatureUnlock", self.textDesFeatureUnlock);
        v.Member("tapToContinueButton", self.tapToContinueButton);
        v.Member("featureIconMappings", self.featureIconMappings);
    }

    using LayerBase::InitData;
    // The target's icon, then the description.
    void InitData(LayerType targetLayerType, bool inNavigationGroup);
    // The unlock condition in the current language, as the progression tells it; empty when it cannot.
    void RefreshDescription();
    // Back to the main menu from a navigation group; otherwise the top group closes.
    void ClosePopup();

    LayerType targetLayerType() const { return targetLayerType_; }
    bool inNavigationGroup() const { return inNavigationGroup_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;
    void OnLanguageChanged(std::string language);

private:
    LayerType targetLayerType_ = LayerType::None;
    bool inNavigationGroup_ = false;
};

}  // namespace game
