/*
 * Shows a short notice and delays its hiding until a fade has run. HideLayerAsync only starts the
 * fade; Update steps it and calls the base hide at the end, so the notice must keep receiving
 * updates until then.
 */
#include "ui/layers/ui_popup_feedback_layer.h"

#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "engine/ui/canvas_group.h"

namespace game {

void UIPopupFeedbackLayer::InitData(PopupFeedbackData data) {
    LayerBase::InitData();
    data_ = std::move(data);
    if (titleTxt) {
        // Set both ways, so a titled notice brings back a node that an untitled one hid.
        titleTxt->gameObject()->SetActive(!data_.Title.empty());
        if (!data_.Title.empty()) titleTxt->SetText(data_.Title);
    }
    if (contentTxt) contentTxt->SetText(data_.Content);
}

void UIPopupFeedbackLayer::ShowLayerAsync() {
    // Otherwise the next Update would carry on the old fade and hide the notice just shown.
    fade_.Stop();
    LayerBase::ShowLayerAsync();
}

void UIPopupFeedbackLayer::HideLayerAsync() {
    if (fade_.running()) return;
    engine::CanvasGroup* group = canvasGroup();
    if (group == nullptr || fadeOutDuration <= 0) {
        LayerBase::HideLayerAsync();
        return;
    }
    // Input goes off before the first fade step, so the fading notice no longer blocks what lies
    // beneath.
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    // Starts from the present alpha, so a partly transparent notice does not jump to full opacity.
    fade_.Start(group->alpha(), 0, fadeOutDuration, engine::Ease::OutQuad);
}

void UIPopupFeedbackLayer::OnEnable() {
    WireDismissButtons(true);
}

void UIPopupFeedbackLayer::OnDisable() {
    WireDismissButtons(false);
}

void UIPopupFeedbackLayer::WireDismissButtons(bool wire) {
    const auto onDismiss = engine::Delegate<>::Bind<&UIPopupFeedbackLayer::HideLayerAsync>(this);
    for (const auto& button : dismissButtons) {
        if (!button) continue;
        if (wire) {
            button->onClick().AddListener(onDismiss);
        } else {
            button->onClick().RemoveListener(onDismiss);
        }
    }
}

void UIPopupFeedbackLayer::Update() {
    if (!fade_.running()) return;
    engine::CanvasGroup* group = canvasGroup();
    const std::optional<float> alpha = fade_.Step(engine::Time::unscaledDeltaTime());
    if (alpha && group != nullptr) group->SetAlpha(*alpha);
    // Passing this line means the fade ended or the canvas group vanished midway; either way the
    // hide is completed now.
    if (fade_.running() && group != nullptr) return;
    fade_.Stop();
    LayerBase::HideLayerAsync();
}

void UIPopupFeedbackLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    titleTxt.Remap(clones);
    contentTxt.Remap(clones);
    for (auto& button : dismissButtons) button.Remap(clones);
}

}  // namespace game
