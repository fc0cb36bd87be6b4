#pragma once

#include "ui/layers/layer_base.h"

namespace game {

struct UIEndGameData {
    bool IsWinMatch = false;
};

// The end-of-run screen.
class UIEndGameLayer : public LayerBase {
public:
    UIEndGameLayer() : LayerBase(LayerType::EndGameLayer) {}

    using LayerBase::InitData;
    void InitData(const UIEndGameData& data) { data_ = data; }
    const UIEndGameData& data() const { return data_; }

private:
    UIEndGameData data_;
};

}  // namespace game
