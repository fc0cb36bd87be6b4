#pragma once

#include <vector>

#include "core/iap_category.h"
#include "ui/layers/layer_base.h"

namespace game {

// Which packs the support screen offers, in order.
struct SupportPackLayerData {
    std::vector<IAPCategory> SupportPacks;
};

// The support packs' layer beside the pre-lose popup as the layer manager knows it; the shop's
// UISupportPackLayer shows the packs as a carousel.
class SupportPackLayerBase : public LayerBase {
public:
    SupportPackLayerBase() : LayerBase(LayerType::SupportPackLayer) {}

    using LayerBase::InitData;
    // The packs to offer at the next show.
    virtual void InitData(const SupportPackLayerData& data) { data_ = data; }
    const SupportPackLayerData& data() const { return data_; }

private:
    SupportPackLayerData data_;
};

}  // namespace game
