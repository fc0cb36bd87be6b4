#pragma once

#include <cstdint>

#include "engine/delegate.h"
#include "ui/layers/layer_base.h"

namespace game {

// The double-speed advert offer.
struct X2AdPopupData {
    // Minutes of double speed one advert adds.
    int32_t AdMinutes = 0;
    // The fund in seconds now and after the advert.
    int64_t BalanceBefore = 0;
    int64_t BalanceAfter = 0;
    engine::Action OnWatchAd{};
    engine::Action OnSpeedCard{};
    engine::Action OnDismissed{};
};

// The double-speed advert popup as the layer manager knows it; the offers' UIPopupX2AdLayer shows it.
class PopupX2AdLayerBase : public LayerBase {
public:
    PopupX2AdLayerBase() : LayerBase(LayerType::PopupX2AdLayer) {}

    using LayerBase::InitData;
    virtual void InitData(X2AdPopupData data) {
        LayerBase::InitData();
        data_ = std::move(data);
        hasData_ = true;
    }
    const X2AdPopupData& data() const { return data_; }
    bool HasData() const { return hasData_; }

protected:
    X2AdPopupData data_;
    bool hasData_ = false;
};

}  // namespace game
