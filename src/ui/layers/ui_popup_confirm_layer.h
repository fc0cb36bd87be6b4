#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/popup_confirm_layer_data.h"

namespace game {

// The confirm popup: a title, a message and OK and Cancel buttons, with the actions its data names. OK and
// Cancel close the top group and run their action a frame later; any other close runs OnDismissed once.
// The data is consumed by the close, so a popup opened again without data offers no action. Every
// reference is optional. Main thread only.
class UIPopupConfirmLayer : public LayerBase {
public:
    UIPopupConfirmLayer() : LayerBase(LayerType::PopupConfirmLayer) {}

    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Text> contentText;
    engine::ObjectLink<engine::Text> okText;
    engine::ObjectLink<engine::Text> cancelText;
    engine::ObjectLink<engine::Button> okButton;
    engine::ObjectLink<engine::Button> cancelButton;
    std::vector<engine::ObjectLink<engine::Button>> closeButtons;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("titleText", self.titleText);
        v.Member("contentText", self.contentText);
        v.Member("okText", self.okText);
        v.Member("cancelText", self.cancelText);
        v.Member("okButton", self.okButton);
        v.Member("cancelButton", self.cancelButton);
        v.Member("closeButtons", self.closeButtons);
    }

    // Opened without data: logged, and neither button is offered.
    void InitData() override;
    void InitData(PopupConfirmLayerData data);
    // The data shown now; none once the popup closed.
    const std::optional<PopupConfirmLayerData>& data() const { return data_; }

    // Title, message and button labels from the data: a term's translation over the literal text.
    void RefreshLocalizedText();
    void OnOkButtonClick();
    void OnCancelButtonClick();
    void OnCloseButtonClick();
    // Closes the top layer group.
    void HideThis();
    // The base close, then OnDismissed when it is still set (cleared first, so it runs once); the data is
    // consumed.
    void CloseLayerAsync(bool force) override;
    // The translation of term when one is set, else fallback.
    static std::string ResolveText(std::string_view term, const std::string& fallback);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void OnLanguageChanged(std::string language);
    // OK or Cancel: OnDismissed is dropped, the top group closes and action runs a frame later.
    void Choose(engine::Action action);
    void ShowButtons(bool ok, bool cancel);
    void WireButtons(bool wire);

    std::optional<PopupConfirmLayerData> data_;
};

}  // namespace game
