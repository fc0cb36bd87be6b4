#pragma once

#include "core/fortune_type.h"
#include "ui/layers/layer_base.h"

namespace game {

// The wheel shared by both fortune events' screens; it spins for the type it was given.
class UISpinFortuneLayer : public LayerBase {
public:
    UISpinFortuneLayer() : LayerBase(LayerType::SpinFortuneLayer) {}

    void SetFortuneType(FortuneType type) { fortuneType_ = type; }
    FortuneType fortuneType() const { return fortuneType_; }

private:
    FortuneType fortuneType_ = FortuneType::None;
};

}  // namespace game
