#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/reward_type.h"
#include "engine/delegate.h"
#include "ui/layers/layer_base.h"

namespace game {

// The offer's price; the shop feature defines it.
struct PriceType;

// One item offered for gold or for a rewarded video.
struct PopupOfferLayerData {
    RewardType ItemType = RewardType::None;
    // A term, when set, wins over the literal text.
    std::string TitleTerm{};
    std::string ContentTerm{};
    std::string Title{};
    std::string Content{};
    // May be null.
    std::shared_ptr<const PriceType> Price{};
    // Above 0: the body text is a format with this number.
    int Amount = 0;
    bool IsHideGoldButton = false;
    bool IsHideAdsButton = false;
    engine::Action GoldAction{};
    engine::Action AdsAction{};
    engine::Action CloseAction{};
    // A close button leaves the popup's group open.
    bool NotHideLayerOnClose = false;
};

// The small offer popup as the layer manager knows it; the shop's UIPopupOfferUICoreLayer shows it.
class PopupOfferLayerBase : public LayerBase {
public:
    PopupOfferLayerBase() : LayerBase(LayerType::PopupOfferLayer) {}

    // Each show hands the popup a new offer.
    virtual void SetupLayerData(PopupOfferLayerData data) { layerData_ = std::move(data); }
    // None until the first set-up.
    const std::optional<PopupOfferLayerData>& layerData() const { return layerData_; }

protected:
    std::optional<PopupOfferLayerData> layerData_;
};

}  // namespace game
