#pragma once

#include <functional>
#include <optional>

#include "core/reward_type.h"
#include "engine/object.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace engine {
class RectTransform;
}

namespace game {

// The reward popup: lists the rewards of its data and runs the data's close action once when closed.
// It sends each reward slot's flight down the reward flight channel and plays its own default flight
// only when no fly effect took it. Main thread only.
class UIPopupRewardLayer {
public:
    // What a fly effect reports when it takes a flight.
    static constexpr float kRewardFlightSeconds = 0.7f;

    UIPopupRewardLayer() = delete;

    // Replaces what is on screen; a popup already shown closes first.
    static void Open(PopupRewardLayerData data);
    // The data on screen, or none.
    static const PopupRewardLayerData* Shown();
    // Closes the popup and runs its close action; nothing when none is shown.
    static void Close();

    // Binds the flight channel under the reward type with the slot as source, then runs defaultFlight
    // (when set) unless a handler reported taking the flight. Returns how long the flight lasts: 0.7 s,
    // or more when a handler reported more. A dispatch inside a dispatch holds its own slot.
    static float DispatchRewardFlight(RewardType type, engine::RectTransform* slot,
                                      const std::function<void()>& defaultFlight);
    // Fly effects call it when they start a flight from source: during the dispatch of that source it
    // marks the flight taken and keeps the longer duration; otherwise it does nothing.
    static void NotifyRewardFlightStarted(engine::RectTransform* source, float duration);

private:
    struct Dispatch {
        engine::RectTransform* source = nullptr;
        bool taken = false;
        float duration = kRewardFlightSeconds;
    };

    static inline std::optional<PopupRewardLayerData> shown_;
    static inline Dispatch* dispatch_ = nullptr;
};

}  // namespace game
