#pragma once

#include "ui/layers/layer_base.h"

namespace game {

// The shard counter of one pet.
class UIShardLayer : public LayerBase {
public:
    UIShardLayer() : LayerBase(LayerType::ShardLayer) {}

    void Bind(int petId) { petId_ = petId; }
    int petId() const { return petId_; }

private:
    int petId_ = 0;
};

}  // namespace game
