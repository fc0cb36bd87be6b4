#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/layers/layer_base.h"

namespace game {

// The Lucky Spin event's banner: the current wheel's banner picture and name, and the way to its main
// screen. It shows at most once a local calendar day, by the day of its last showing kept in the device's
// preferences; a clock set back to an earlier day does not bring it back. Main thread only.
class UILuckySpinBannerLayer : public LayerBase {
public:
    static constexpr const char* kLastShownLocalDayKey = "LuckySpinBanner.LastShownLocalDay";

    engine::ObjectLink<engine::Image> bannerImage;
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Button> closeButton;
    engine::ObjectLink<engine::Button> openSpinButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("bannerImage", self.bannerImage);
        v.Member("titleText", self.titleText);
        v.Member("closeButton", self.closeButton);
        v.Member("openSpinButton", self.openSpinButton);
    }

    UILuckySpinBannerLayer() : LayerBase(LayerType::LuckySpinBannerLayer) {}

    // The current wheel's name and banner (its menu icon when it has none).
    void InitData() override;
    // Shows, then keeps today as the day of the last showing and writes the preferences at once.
    void ShowLayerAsync() override;
    void Close();
    // Closes the banner, then opens the event's main screen.
    void OpenSpin();

    // The device's local date, "yyyy-MM-dd".
    static std::string LocalDay();
    // Today is a later local day than the last showing (or it never showed).
    static bool CanShowToday();
    // The main menu's last offer: the banner, when the event runs and it may show today; true when it was
    // queued.
    static bool TryShowToday();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
