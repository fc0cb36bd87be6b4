#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/delegate.h"
#include "ui/layers/layer_base.h"

namespace game {

class CombatStats;

// What the keep-playing screen offers: the actions its buttons run and what its list counts.
struct PopupKeepPlayingData {
    engine::Action ContinueAction{};
    engine::Action CloseAction{};
    std::string ContinueText{};
    // The run's statistics, which the run keeps alive while the screen is up; may be null.
    const game::CombatStats* CombatStats = nullptr;
    float RewardMultiplier = 1;
};

// The keep-playing screen's layer as the layer manager fills it; its behaviour is the screen's class
// linked for the layer type.
class KeepPlayingLayerBase : public LayerBase {
public:
    KeepPlayingLayerBase() : LayerBase(LayerType::KeepPlayingLayer) {}

    using LayerBase::InitData;
    virtual void InitData(PopupKeepPlayingData data) { data_ = std::move(data); }
    // None once a button has taken the record.
    const std::optional<PopupKeepPlayingData>& data() const { return data_; }

protected:
    std::optional<PopupKeepPlayingData> data_;
};

}  // namespace game
