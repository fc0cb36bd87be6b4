#pragma once

#include "engine/object.h"
#include "engine/ui/rect_transform.h"
#include "ui/layers/layer_base.h"

namespace game {

// The diamond counter.
class UIDiamondLayer : public LayerBase {
public:
    UIDiamondLayer() : LayerBase(LayerType::DiamondLayer) {}

    // Where flying diamonds land; may be missing.
    engine::Ref<engine::RectTransform> DiamondRewardTarget;
};

}  // namespace game
