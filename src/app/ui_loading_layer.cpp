/*
 * Connects the static SetProgress and SetStatus hooks to the loading screen that woke last, so
 * other code can drive the bar without holding the screen. Awake installs both hooks and OnDestroy
 * empties them.
 */
#include "app/ui_loading_layer.h"

#include "engine/platform/static_resets.h"
#include "ui/widgets/slider_validator.h"

namespace game {

namespace {

const engine::StaticResetRegistration kUiLoadingLayerReset{"UILoadingLayer", [] {
                                                               UILoadingLayer::SetProgress = nullptr;
                                                               UILoadingLayer::SetStatus = nullptr;
                                                           }};

}  // namespace

void UILoadingLayer::Awake() {
    live_ = this;
    engine::Ref<UILoadingLayer> self = this;
    SetProgress = [self](float value) {
        if (self) self->SetProgressValue(value);
    };
    SetStatus = [self](const std::string& text) {
        if (self) self->SetStatusText(text);
    };
}

void UILoadingLayer::OnDestroy() {
    // When a second screen has woken before this one is destroyed, the hooks already belong to
    // that one and must stay.
    if (live_.Raw() != this) return;
    live_ = {};
    SetProgress = nullptr;
    SetStatus = nullptr;
}

void UILoadingLayer::SetProgressValue(float value) {
    if (!progressSlider) return;
    // A restart at 0 jumps (and stops a running fill); other values fill smoothly.
    progressSlider->SetValueSmooth(value, value == 0.0f ? 0.0f : kFillSeconds);
}

}  // namespace game
