/*
 * Shows a question with up to two answers and makes sure one opening leads to one outcome.
 * InitData stores the data, writes the texts and arranges the buttons; OnEnable and OnDisable
 * connect and disconnect the clicks and the language event. An answer takes its action out of the
 * data, drops the rest and closes the top group, while any other close leaves the data for
 * CloseLayerAsync to consume. The optional data is the shared state: once it is reset, no callback
 * is left to run.
 */
#include "ui/layers/ui_popup_confirm_layer.h"

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

// Writes only a changed text, so a refresh in the same language leaves the label untouched.
void SetConfirmText(const engine::ObjectLink<engine::Text>& text, std::string value) {
    if (text && text->text() != value) text->SetText(std::move(value));
}

void ShowConfirmNode(const engine::ObjectLink<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Runs a chosen action a frame after its popup's group closed, whatever becomes of the popup.
engine::Task<void> RunConfirmChoiceNextFrame(engine::Action action) {
    // The action is a by-value parameter held by the task itself, so it outlives the popup that
    // started it.
    co_await engine::NextFrame();
    if (!action) co_return;
    try {
        // The task is detached and has no awaiting caller, so a failure is logged here.
        action();
    } catch (...) {
        engine::LogCaughtFailure("UIPopupConfirmLayer: the chosen action");
    }
}

}  // namespace

void UIPopupConfirmLayer::InitData() {
    LayerBase::InitData();
    engine::Log::Error("UIPopupConfirmLayer: opened without data; it offers no action");
    data_.reset();
    // Texts from an earlier opening are not rewritten here; only the buttons are hidden.
    ShowButtons(false, false);
}

void UIPopupConfirmLayer::InitData(PopupConfirmLayerData data) {
    LayerBase::InitData();
    // Must come before the refresh and the button set-up, which both read the stored data.
    data_ = std::move(data);
    RefreshLocalizedText();
    ShowButtons(!data_->IsHideOkButton, !data_->IsHideCancelButton);
    // OK first when reversed, else Cancel first and OK last.
    if (okButton && cancelButton) {
        // Both ends are set on every opening, so the order does not depend on what the previous
        // opening left.
        engine::Transform* ok = okButton->transform();
        engine::Transform* cancel = cancelButton->transform();
        if (data_->IsReverseButton) {
            ok->SetAsFirstSibling();
            cancel->SetAsLastSibling();
        } else {
            cancel->SetAsFirstSibling();
            ok->SetAsLastSibling();
        }
    }
}

void UIPopupConfirmLayer::RefreshLocalizedText() {
    if (!data_) return;
    SetConfirmText(titleText, ResolveText(data_->TitleTerm, data_->Title));
    SetConfirmText(contentText, ResolveText(data_->ContentTerm, data_->Content));
    // The default label is used only when term and text are both empty: no term with the text "Go"
    // shows "Go", neither shows the translation of btn_yes.
    SetConfirmText(okText, !data_->OkTerm.empty() || !data_->OkText.empty()
                               ? ResolveText(data_->OkTerm, data_->OkText)
                               : TextUtility::GetI2("btn_yes"));
    SetConfirmText(cancelText, !data_->CancelTerm.empty() || !data_->CancelText.empty()
                                   ? ResolveText(data_->CancelTerm, data_->CancelText)
                                   : TextUtility::GetI2("btn_no"));
}

std::string UIPopupConfirmLayer::ResolveText(std::string_view term, const std::string& fallback) {
    return term.empty() ? fallback : TextUtility::GetI2(term);
}

void UIPopupConfirmLayer::OnOkButtonClick() {
    // The action is moved out before Choose resets the data that held it. Without data the action
    // is empty and the click only closes the top group.
    Choose(data_ ? std::move(data_->OnOkClick) : engine::Action{});
}

void UIPopupConfirmLayer::OnCancelButtonClick() {
    Choose(data_ ? std::move(data_->OnCancelClick) : engine::Action{});
}

void UIPopupConfirmLayer::Choose(engine::Action action) {
    // The choice consumes the data: a later close runs nothing, a reopen without data offers nothing.
    data_.reset();
    HideThis();
    // No member is touched after the close, and the task owns the action, so this line does not
    // depend on the popup's state.
    RunConfirmChoiceNextFrame(std::move(action)).Forget();
}

void UIPopupConfirmLayer::OnCloseButtonClick() {
    // Unlike Choose, this keeps the data, so OnDismissed is still there when the close reaches
    // CloseLayerAsync.
    HideThis();
}

void UIPopupConfirmLayer::HideThis() {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void UIPopupConfirmLayer::CloseLayerAsync(bool force) {
    // Taken out before the reset and run last: a callback that reopens this popup keeps its new
    // data, and a second close finds nothing to run.
    engine::Action dismissed = data_ ? std::move(data_->OnDismissed) : engine::Action{};
    data_.reset();
    LayerBase::CloseLayerAsync(force);
    if (dismissed) dismissed();
}

void UIPopupConfirmLayer::OnEnable() {
    // Language changes are heard only while enabled, so the texts are brought up to date on the
    // way back.
    RefreshLocalizedText();
    // Removing first keeps each handler registered once, even if enabling happens twice in a row.
    WireButtons(false);
    WireButtons(true);
}

void UIPopupConfirmLayer::OnDisable() {
    WireButtons(false);
}

void UIPopupConfirmLayer::OnLanguageChanged(std::string) {
    // The language argument is not needed, as the terms are simply looked up again.
    RefreshLocalizedText();
}

void UIPopupConfirmLayer::ShowButtons(bool ok, bool cancel) {
    ShowConfirmNode(okButton, ok);
    ShowConfirmNode(cancelButton, cancel);
}

void UIPopupConfirmLayer::WireButtons(bool wire) {
    // The delegates are built anew on each call, so removal relies on them comparing equal to the
    // ones added earlier.
    const auto onOk = engine::Delegate<>::Bind<&UIPopupConfirmLayer::OnOkButtonClick>(this);
    const auto onCancel = engine::Delegate<>::Bind<&UIPopupConfirmLayer::OnCancelButtonClick>(this);
    const auto onClose = engine::Delegate<>::Bind<&UIPopupConfirmLayer::OnCloseButtonClick>(this);
    const auto onLanguage =
        ActionSealed<std::string>::Handler::Bind<&UIPopupConfirmLayer::OnLanguageChanged>(this);
    if (wire) {
        GameEventBus::OnLanguageChanged.Register(onLanguage);
        if (okButton) okButton->onClick().AddListener(onOk);
        if (cancelButton) cancelButton->onClick().AddListener(onCancel);
        for (const auto& close : closeButtons)
            if (close) close->onClick().AddListener(onClose);
    } else {
        GameEventBus::OnLanguageChanged.UnRegister(onLanguage);
        if (okButton) okButton->onClick().RemoveListener(onOk);
        if (cancelButton) cancelButton->onClick().RemoveListener(onCancel);
        for (const auto& close : closeButtons)
            if (close) close->onClick().RemoveListener(onClose);
    }
}

void UIPopupConfirmLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    // Points the links at the clone's own objects instead of those of its source.
    for (auto* link : {&titleText, &contentText, &okText, &cancelText}) link->Remap(clones);
    for (auto* link : {&okButton, &cancelButton}) link->Remap(clones);
    for (auto& link : closeButtons) link.Remap(clones);
}

}  // namespace game
