#pragma once

#include "engine/frame_service.h"

namespace engine {
class Host;
}

namespace app {

// Back (Escape in the window, a phone's back key) closes the group on top of the screens, as the popups'
// close buttons do; with only the root screen shown it does nothing. It reads the engine's input in the
// task phase of the frame the back was pressed in. Main thread only; the host must outlive it.
class BackKey final : public engine::FrameService {
public:
    explicit BackKey(engine::Host& host);
    ~BackKey() override;
    BackKey(const BackKey&) = delete;
    BackKey& operator=(const BackKey&) = delete;

    void OnTaskPhase(const engine::FrameTime& time) override;

private:
    engine::Host& host_;
};

}  // namespace app
