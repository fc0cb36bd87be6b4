#pragma once

#include "ui/layers/layer_base.h"

namespace game {

// The gold counter of the run's screen.
class UICurrencyInGameLayer : public LayerBase {
public:
    UICurrencyInGameLayer() : LayerBase(LayerType::CurrencyInGameLayer) {}
};

}  // namespace game
