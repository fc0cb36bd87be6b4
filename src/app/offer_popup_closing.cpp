/*
 * Closes whatever popup group covers the main menu, one small step per call. Offer popups go
 * through a sequence kept in two optionals: told, then pressed, then given time to close. Other
 * popups, and offers whose button cannot be pressed or does not work, are closed directly through
 * the layer manager.
 */
#include "app/offer_popup_closing.h"

#include <fmt/format.h>

#include <vector>

#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_driver.h"
#include "shop/offers/ui_popup_offer_ui_core_layer.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_type_name.h"
#include "ui/widgets/buttons/close_last_group_layer_button.h"

namespace app {

bool IsOfferPopup(game::LayerType layerType) {
    using game::LayerType;
    switch (layerType) {
        case LayerType::PopupOfferLayer:
        case LayerType::PopupRemoveAdsMainmenu:
        case LayerType::PopupStarterPackMainMenu:
        case LayerType::PopupStageOfferMainMenu:
        case LayerType::PopupPiggyBankEnergy:
        case LayerType::PopupGrowthFundStage:
        case LayerType::PopupDeluxeStarterPack:
            return true;
        default:
            return false;
    }
}

std::optional<game::LayerType> TopOfferPopup(const game::LayerManager& layers) {
    if (!layers.HasPopupGroupOnTop()) return std::nullopt;
    for (const game::LayerType layerType : layers.GetLastGroupShowingLayerTypes())
        if (IsOfferPopup(layerType)) return layerType;
    return std::nullopt;
}

// The result is null for a null popup as well as for one without a usable button; CloseTop handles
// both as a failed press.
engine::GameObject* OfferPopupCloseControl(game::LayerBase* popup) {
    if (popup == nullptr) return nullptr;
    if (auto* offer = dynamic_cast<game::UIPopupOfferUICoreLayer*>(popup)) {
        for (const engine::ObjectLink<engine::Button>& close : offer->closeButtons)
            if (engine::Button* button = close.Get()) return button->gameObject();
        // An offer pack whose listed buttons are all gone ends here; it does not fall through to
        // the general search below.
        return nullptr;
    }
    const std::vector<game::CloseLastGroupLayerButton*> closes =
        popup->gameObject()->GetComponentsInChildren<game::CloseLastGroupLayerButton>();
    // Walking backwards makes the last button found win: with the background's button first and
    // the panel's second, the panel's is returned. Components without a button are skipped.
    for (auto close = closes.rbegin(); close != closes.rend(); ++close)
        if ((*close)->button) return (*close)->button->gameObject();
    return nullptr;
}

void MenuPopupCloser::CloseTop(int64_t frame, game::LayerManager& layers) {
    const std::optional<game::LayerType> offer = TopOfferPopup(layers);
    if (!offer) {
        // pressedAt_ may stay set here, since the next offer popup no longer matches told_ and
        // clears it below.
        told_.reset();
        layers.CloseLastLayerGroup();
        return;
    }
    const std::string name = game::LayerTypeName(*offer);
    // True for the first offer and for a different one replacing it, so a press time never carries
    // over from one popup to another.
    if (told_ != offer) {
        told_ = offer;
        pressedAt_.reset();
        out_ << fmt::format("offers: {} shown\n", name);
        return;
    }
    // The job never waits on a popup it cannot close: it closes it as a back press would.
    if (pressedAt_) {
        // Pressed at frame 100, the popup is left alone through frame 129 and closed directly at
        // frame 130.
        if (frame - *pressedAt_ < kFramesToClose) return;
        engine::Log::Warning(fmt::format("headless: {} stayed open after its close was pressed", name));
        // told_ is kept, so if the same popup is still on top at the next call it is pressed again
        // without a second "shown" line.
        pressedAt_.reset();
        layers.CloseLastLayerGroup();
        return;
    }
    engine::GameObject* control = OfferPopupCloseControl(layers.GetLayerBase(*offer));
    // A missing control becomes a failed press with its own message, so both failures share the
    // warning and the direct close below.
    const engine::UiPress press = control != nullptr ? engine::UiDriver().Press(*control)
                                                     : engine::UiPress{false, {}, "it has no close control"};
    if (press) {
        pressedAt_ = frame;
        return;
    }
    engine::Log::Warning(fmt::format("headless: the close of {} was not pressed: {}", name, press.message));
    layers.CloseLastLayerGroup();
}

}  // namespace app
