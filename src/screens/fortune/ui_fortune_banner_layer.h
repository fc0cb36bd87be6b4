#pragma once

#include <string>

#include "core/fortune_type.h"
#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/layers/layer_base.h"

namespace game {

// The introduction of a running fortune: its picture and name, an open button that leads to the
// fortune's main screen and a close button. Showing it records the local day it showed (the main menu
// shows it once a local day) and that this run of the fortune has been introduced (the menu's fortune
// button opens the main screen from then on). It closes itself when its fortune ends or another one
// replaces it. One class per fortune fixes the type. Main thread only.
class UIFortuneBannerLayer : public LayerBase {
public:
    engine::ObjectLink<engine::Image> bannerImage;
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Button> closeButton;
    engine::ObjectLink<engine::Button> openButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("bannerImage", self.bannerImage);
        v.Member("titleText", self.titleText);
        v.Member("closeButton", self.closeButton);
        v.Member("openButton", self.openButton);
    }

    virtual FortuneType Type() const = 0;

    // The stored preference of the day this banner last showed.
    std::string LastShownDayKey() const;
    // Today's local date, "yyyy-MM-dd".
    static std::string LocalDay();
    // The type's banner has not shown yet on this local day (nor on a later one).
    static bool CanShowToday(FortuneType type);

    using LayerBase::InitData;
    // The fortune's name and banner picture (its menu icon without one).
    void InitData() override;
    // Shows, then records the day and marks the banner opened; tells "fortune: banner TYPE".
    void ShowLayerAsync() override;

    void HandleFortuneEnded(FortuneType type);
    void HandleFortuneChanged(FortuneType type);
    // Closes this fortune's screens when the banner is on the stack.
    void CloseIfShown();
    void Close();
    // Closes the banner and opens the fortune's main screen (or its ended notice).
    void OpenPopup();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    explicit UIFortuneBannerLayer(LayerType layerType) : LayerBase(layerType) {}
};

class UIEquipmentFortuneBannerLayer final : public UIFortuneBannerLayer {
public:
    UIEquipmentFortuneBannerLayer() : UIFortuneBannerLayer(LayerType::FortuneEquipmentBannerLayer) {}
    FortuneType Type() const override { return FortuneType::Equipment; }
};

class UIPetFortuneBannerLayer final : public UIFortuneBannerLayer {
public:
    UIPetFortuneBannerLayer() : UIFortuneBannerLayer(LayerType::FortunePetBannerLayer) {}
    FortuneType Type() const override { return FortuneType::Pet; }
};

}  // namespace game
