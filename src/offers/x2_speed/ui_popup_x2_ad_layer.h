#pragma once

#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/layers/ui_popup_x2_ad_layer.h"

namespace game {

// The double-speed ad offer: more time for a rewarded ad, or the speed card. A choice closes the top group
// and runs its callback a frame later; any other close runs OnDismissed once. Every reference is optional.
// Main thread only.
class UIPopupX2AdLayer : public PopupX2AdLayerBase {
public:
    engine::ObjectLink<engine::Text> titleText;
    std::vector<engine::ObjectLink<engine::Button>> closeButtons;
    engine::ObjectLink<engine::Text> timeUpText;
    engine::ObjectLink<engine::Text> contentText;
    engine::ObjectLink<engine::Text> timerText;
    engine::ObjectLink<engine::Button> okButton;
    engine::ObjectLink<engine::Text> okText;
    engine::ObjectLink<engine::Button> cancelButton;
    engine::ObjectLink<engine::Text> cancelText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("titleText", self.titleText);
        v.Member("closeButtons", self.closeButtons);
        v.Member("timeUpText", self.timeUpText);
        v.Member("contentText", self.contentText);
        v.Member("timerText", self.timerText);
        v.Member("okButton", self.okButton);
        v.Member("okText", self.okText);
        v.Member("cancelButton", self.cancelButton);
        v.Member("cancelText", self.cancelText);
    }

    void InitData(X2AdPopupData data) override;
    // The six texts; nothing without data.
    void RefreshText();
    void OnCloseButtonClick();
    void OnWatchAdClick();
    void OnSpeedCardClick();
    // Drops OnDismissed, closes the top group, waits a frame, then runs the callback.
    engine::Task<void> Choose(engine::Action callback);
    // The base close, then OnDismissed once (cleared first).
    void CloseLayerAsync(bool force) override;
    void OnLanguageChanged(std::string language);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void WireViews(bool wire);
};

}  // namespace game
