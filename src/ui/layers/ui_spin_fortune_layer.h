#pragma once

#include "core/fortune_type.h"
#include "ui/layers/layer_base.h"

namespace game {

// The currency header of the fortune screens as the layer manager knows it: each group it shows hands
// the header that group's fortune before its InitData. The header itself is a screen
// (screens/fortune/ui_spin_fortune_layer.h).
class SpinFortuneLayerBase : public LayerBase {
public:
    SpinFortuneLayerBase() : LayerBase(LayerType::SpinFortuneLayer) {}

    virtual void SetFortuneType(FortuneType type) { fortuneType_ = type; }
    FortuneType fortuneType() const { return fortuneType_; }

protected:
    FortuneType fortuneType_ = FortuneType::None;
};

}  // namespace game
