#pragma once

#include "ui/layers/layer_base.h"

namespace game {

struct UIEndGameData {
    bool IsWinMatch = false;
};

// The victory and lose panels' layer as the layer manager fills it; its behaviour is the screen's class
// linked for the layer type.
class EndGameLayerBase : public LayerBase {
public:
    EndGameLayerBase() : LayerBase(LayerType::EndGameLayer) {}

    using LayerBase::InitData;
    virtual void InitData(const UIEndGameData& data) { data_ = data; }
    const UIEndGameData& data() const { return data_; }

protected:
    UIEndGameData data_;
};

}  // namespace game
