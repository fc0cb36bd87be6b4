#include "app/menu_offer_popups.h"

#include <fmt/format.h>

#include <optional>
#include <unordered_set>

#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_type_name.h"

namespace app {

namespace {

// The offer popups the main menu's chains open by themselves: the offer packs, daily remove-ads, starter
// pack, stage offer, piggy bank, growth fund and deluxe starter pack.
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

// The offer popup of the group on top, if that group is a popup holding one.
std::optional<game::LayerType> TopOfferPopup(const game::LayerManager& layers) {
    if (!layers.HasPopupGroupOnTop()) return std::nullopt;
    for (const game::LayerType layerType : layers.GetLastGroupShowingLayerTypes())
        if (IsOfferPopup(layerType)) return layerType;
    return std::nullopt;
}

}  // namespace

void MenuOfferPopupReport::Update(const game::LayerManager& layers) {
    const std::unordered_set<game::LayerType> showing = layers.GetShowingLayerTypes();
    std::erase_if(told_, [&showing](game::LayerType layerType) { return !showing.contains(layerType); });
    const std::optional<game::LayerType> offer = TopOfferPopup(layers);
    if (offer && told_.insert(*offer).second)
        out_ << fmt::format("offers: {} shown\n", game::LayerTypeName(*offer));
}

}  // namespace app
