/*
 * Publishes the live loading screen's progress setter through a static callback, set in Awake and
 * withdrawn in OnDestroy, so callers need no reference to the layer.
 */
#include "config/startup/ui_loading_layer.h"

#include "engine/platform/static_resets.h"
#include "ui/widgets/slider_validator.h"

namespace game {

namespace {

const engine::StaticResetRegistration kReset{"UILoadingLayer", [] { UILoadingLayer::SetProgress = nullptr; }};

}  // namespace

void UILoadingLayer::Awake() {
    live_ = this;
    engine::Ref<UILoadingLayer> self = this;
    SetProgress = [self](float value) {
        if (self) self->SetProgressValue(value);
    };
}

void UILoadingLayer::OnDestroy() {
    // When a later layer's Awake has taken over, the older one must leave that layer's callback in
    // place.
    if (live_.Raw() != this) return;
    live_ = {};
    SetProgress = nullptr;
}

void UILoadingLayer::SetProgressValue(float value) {
    if (!progressSlider) return;
    if (value == 0.0f) {
        progressSlider->Value(value);
    } else {
        progressSlider->SetValueSmooth(value, kFillSeconds);
    }
}

}  // namespace game
