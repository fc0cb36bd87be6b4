#pragma once

#include "ui/layers/layer_base.h"

namespace game {

// The update notice; it shows, fills and closes like any layer.
class UICheckUpdateLayer : public LayerBase {
public:
    UICheckUpdateLayer() : LayerBase(LayerType::CheckUpdateLayer) {}
};

}  // namespace game
