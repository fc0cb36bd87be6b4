#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/scene/behaviour.h"

namespace game {

class SliderValidator;

// The loading screen's progress bar.
class UILoadingLayer : public engine::Behaviour {
public:
    static constexpr float kFillSeconds = 0.2f;

    // Points at the live loading screen's SetProgressValue; empty while no loading screen exists.
    static inline std::function<void(float)> SetProgress;
    // Points at the live loading screen's SetStatusText, likewise: what the start waits for, or an error
    // the player can act on.
    static inline std::function<void(const std::string&)> SetStatus;

    engine::Ref<SliderValidator> progressSlider;

    // 0 jumps; any other value fills smoothly over kFillSeconds.
    void SetProgressValue(float value);
    // The line under the bar; empty hides it.
    void SetStatusText(const std::string& text) { statusText_ = text; }
    const std::string& StatusText() const { return statusText_; }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<UILoadingLayer> live_;
    std::string statusText_;
};

}  // namespace game
