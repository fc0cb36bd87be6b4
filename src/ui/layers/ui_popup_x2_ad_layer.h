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

// The double-speed advert popup.
class UIPopupX2AdLayer : public LayerBase {
public:
    UIPopupX2AdLayer() : LayerBase(LayerType::PopupX2AdLayer) {}

    using LayerBase::InitData;
    void InitData(X2AdPopupData data) { data_ = std::move(data); }
    const X2AdPopupData& data() const { return data_; }

private:
    X2AdPopupData data_;
};

}  // namespace game
