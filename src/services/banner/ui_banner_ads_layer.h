#pragma once

#include "ui/layers/layer_base.h"

namespace game {

// The plain banner layer in its fixed group: a layer of the banner's type with the base behaviour alone.
class UIBannerAdsLayer final : public LayerBase {
public:
    UIBannerAdsLayer() : LayerBase(LayerType::BannerAdsLayer) {}
};

}  // namespace game
