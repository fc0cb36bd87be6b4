#pragma once

#include <functional>

#include "core/reward_type.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace engine {
class RectTransform;
}

namespace game {

// What the floors below the screens know of the reward popup: the layer manager hands it its data, and
// the fly effects tell it when they take a reward's flight. The popup itself is a screen. Main thread only.
class PopupRewardLayerBase : public LayerBase {
public:
    // How long a reward's flight lasts unless the fly effect that takes it reports longer.
    static constexpr float DefaultFlightDuration = 0.7f;

    PopupRewardLayerBase() : LayerBase(LayerType::PopupRewardLayer) {}

    using LayerBase::InitData;
    // Fills the popup with what the data shows; its close runs the data's actions.
    virtual void InitData(PopupRewardLayerData data) = 0;

    // Binds the flight channel under the reward type with the slot as source, then runs defaultFlight
    // (when set) unless a handler reported taking the flight. Returns how long the flight lasts: the
    // default duration, or more when a handler reported more. A dispatch inside a dispatch holds its own
    // slot.
    static float DispatchRewardFlight(RewardType type, engine::RectTransform* slot,
                                      const std::function<void()>& defaultFlight);
    // Fly effects call it when they start a flight from source: during the dispatch of that source it
    // marks the flight taken and keeps the longer duration; otherwise it does nothing.
    static void NotifyRewardFlightStarted(engine::RectTransform* source, float duration);

private:
    struct Dispatch {
        engine::RectTransform* source = nullptr;
        bool taken = false;
        float duration = DefaultFlightDuration;
    };

    static inline Dispatch* dispatch_ = nullptr;
};

}  // namespace game
