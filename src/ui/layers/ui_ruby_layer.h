#pragma once

#include "engine/object.h"
#include "engine/ui/rect_transform.h"
#include "ui/layers/layer_base.h"

namespace game {

// The ruby counter.
class UIRubyLayer : public LayerBase {
public:
    UIRubyLayer() : LayerBase(LayerType::RubyLayer) {}

    // Where flying rubies land; may be missing.
    engine::Ref<engine::RectTransform> RubyRewardTarget;
};

}  // namespace game
