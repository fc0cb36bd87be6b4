#include "ui/layers/ui_popup_feedback_layer.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"

namespace game {

void UIPopupFeedbackLayer::InitData(PopupFeedbackData data) {
    LayerBase::InitData();
    data_ = std::move(data);
    if (titleTxt) {
        titleTxt->gameObject()->SetActive(!data_.Title.empty());
        if (!data_.Title.empty()) titleTxt->SetText(data_.Title);
    }
    if (contentTxt) contentTxt->SetText(data_.Content);
}

void UIPopupFeedbackLayer::ShowLayerAsync() {
    fading_ = false;
    LayerBase::ShowLayerAsync();
}

void UIPopupFeedbackLayer::HideLayerAsync() {
    if (fading_) return;
    engine::CanvasGroup* group = canvasGroup();
    if (group == nullptr || fadeOutDuration <= 0) {
        LayerBase::HideLayerAsync();
        return;
    }
    fading_ = true;
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    fadeFrom_ = group->alpha();
    fadeElapsed_ = 0;
}

void UIPopupFeedbackLayer::Update() {
    if (!fading_) return;
    engine::CanvasGroup* group = canvasGroup();
    fadeElapsed_ += engine::Time::unscaledDeltaTime();
    const float done = std::min(fadeElapsed_ / fadeOutDuration, 1.0f);
    if (group != nullptr)
        group->SetAlpha(fadeFrom_ * (1 - engine::EvaluateEase(engine::Ease::OutQuad, done)));
    if (done < 1 && group != nullptr) return;
    fading_ = false;
    LayerBase::HideLayerAsync();
}

void UIPopupFeedbackLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    titleTxt.Remap(clones);
    contentTxt.Remap(clones);
}

}  // namespace game
