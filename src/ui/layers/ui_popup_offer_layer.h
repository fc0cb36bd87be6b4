#pragma once

#include <memory>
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
};

// The small offer popup.
class UIPopupOfferUICoreLayer : public LayerBase {
public:
    UIPopupOfferUICoreLayer() : LayerBase(LayerType::PopupOfferLayer) {}

    void SetupLayerData(PopupOfferLayerData data) { layerData_ = std::move(data); }
    const PopupOfferLayerData& layerData() const { return layerData_; }

private:
    PopupOfferLayerData layerData_;
};

}  // namespace game
