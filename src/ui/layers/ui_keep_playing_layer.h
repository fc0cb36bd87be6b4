#pragma once

#include <memory>
#include <string>

#include "engine/delegate.h"
#include "ui/layers/layer_base.h"

namespace game {

class CombatStats;

// What the keep-playing (revive) screen offers.
struct PopupKeepPlayingData {
    engine::Action ContinueAction{};
    engine::Action CloseAction{};
    std::string ContinueText{};
    // The run's statistics, which the run keeps alive while the screen is up; may be null.
    const game::CombatStats* CombatStats = nullptr;
    float RewardMultiplier = 1;
};

// The keep-playing (revive) screen.
class UIKeepPlayingLayer : public LayerBase {
public:
    UIKeepPlayingLayer() : LayerBase(LayerType::KeepPlayingLayer) {}

    using LayerBase::InitData;
    void InitData(PopupKeepPlayingData data) { data_ = std::move(data); }
    const PopupKeepPlayingData& data() const { return data_; }

private:
    PopupKeepPlayingData data_;
};

}  // namespace game
