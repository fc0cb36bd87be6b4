#pragma once

#include "engine/scene/behaviour.h"

namespace game {

// Passes the application's pause and focus changes to the tracker; a lost focus counts as a pause.
class TallybinPauseHandler : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "Tallybin Pause Handler";

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace game
