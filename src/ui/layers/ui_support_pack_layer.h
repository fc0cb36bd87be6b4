#pragma once

#include <vector>

#include "core/iap_category.h"
#include "ui/layers/layer_base.h"

namespace game {

// Which packs the support screen offers, in order.
struct SupportPackLayerData {
    std::vector<IAPCategory> SupportPacks;
};

// The packs offered beside the pre-lose popup.
class UISupportPackLayer : public LayerBase {
public:
    UISupportPackLayer() : LayerBase(LayerType::SupportPackLayer) {}

    void InitData(const SupportPackLayerData& data) { data_ = data; }
    const SupportPackLayerData& data() const { return data_; }

private:
    SupportPackLayerData data_;
};

}  // namespace game
