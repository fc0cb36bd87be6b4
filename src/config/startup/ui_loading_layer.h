#pragma once

#include <functional>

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

    engine::Ref<SliderValidator> progressSlider;

    // 0 jumps; any other value fills smoothly over kFillSeconds.
    void SetProgressValue(float value);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<UILoadingLayer> live_;
};

}  // namespace game
