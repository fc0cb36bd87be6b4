/*
 * Shows two saves and makes sure that one outcome runs per set of data: the chosen side's action
 * or the dismissal. InitData stores the actions, a button takes its own out and clears the rest,
 * and CloseLayerAsync runs the dismissal if it is still there. The chosen action is handed to a
 * separate task that doesn't touch the popup, so it can run after the popup is gone.
 */
#include "screens/account/ui_account_sync.h"

#include <utility>

#include "account/account_link_result.h"
#include "account/account_sync_text.h"
#include "engine/delegate.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

void SetPopupText(const engine::ObjectLink<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void ShowPopupNode(const engine::ObjectLink<engine::GameObject>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Runs the chosen side's action a frame after the popup's group closed, whatever becomes of the popup.
engine::Task<void> RunAccountChoiceNextFrame(engine::Action action) {
    // The action was passed by value and lives in the coroutine's own frame, so it survives this
    // wait even if the popup doesn't.
    co_await engine::NextFrame();
    if (!action) co_return;
    try {
        action();
    } catch (...) {
        // The task is started with Forget, so no caller awaits it to receive an exception; it is
        // logged here instead.
        engine::LogCaughtFailure("UIAccountSync: the chosen save's action");
    }
}

}  // namespace

void UIAccountSync::InitData() {
    LayerBase::InitData();
}

void UIAccountSync::InitData(AccountSyncLayerData data) {
    LayerBase::InitData();
    // From here on the values are read from data_, because the parameter has been moved from.
    data_ = std::move(data);
    SetPopupText(titleText, data_.Title);
    SetPopupText(okText, data_.ServerText);
    SetPopupText(cancelText, data_.LocalText);
    localCard.Set(AccountSyncText::SourceLocal(), data_.Local.get());
    serverCard.Set(AccountSyncText::SourceServer(), data_.Server.get());
    // Any mode other than Overwritten gets the link block, and only the visible block's
    // description is written.
    const bool overwritten = data_.Mode == AccountSyncMode::Overwritten;
    ShowPopupNode(overwrittenContent, overwritten);
    ShowPopupNode(linkContent, !overwritten);
    if (overwritten) {
        SetPopupText(overwrittenDescText, data_.Description);
        if (overwrittenWarningText) {
            // An empty warning hides its text object, and a later InitData with a warning shows it
            // again.
            overwrittenWarningText->gameObject()->SetActive(!data_.Warning.empty());
            overwrittenWarningText->SetText(data_.Warning);
        }
    } else {
        SetPopupText(linkDescText, data_.Description);
    }
}

void UIAccountSync::HideThis() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void UIAccountSync::OnOkButtonClick() {
    if (!IsActive()) return;
    // The exchange takes the action out of data_ before Choose clears the fields, so the action
    // survives the clearing and a second press finds nothing to run.
    Choose(std::exchange(data_.OnUseServer, {}));
}

void UIAccountSync::OnCancelButtonClick() {
    if (!IsActive()) return;
    Choose(std::exchange(data_.OnKeepLocal, {}));
}

void UIAccountSync::Choose(engine::Action action) {
    // Both sides' actions are taken, so nothing of this data runs again.
    data_.OnDismissed = {};
    data_.OnUseServer = {};
    data_.OnKeepLocal = {};
    HideThis();
    RunAccountChoiceNextFrame(std::move(action)).Forget();
}

void UIAccountSync::OnCloseButtonClick() {
    // OnDismissed is left in place here, so the close that follows can run it.
    if (IsActive()) HideThis();
}

void UIAccountSync::CloseLayerAsync(bool force) {
    LayerBase::CloseLayerAsync(force);
    // Taken out before it is called, so a close triggered from inside the action finds it empty
    // and can't run it twice.
    engine::Action dismissed = std::exchange(data_.OnDismissed, {});
    if (!dismissed) return;
    try {
        dismissed();
    } catch (...) {
        engine::LogCaughtFailure("UIAccountSync: the dismissal's action");
    }
}

void UIAccountSync::OnEnable() {
    // Removing first keeps each button at one listener even if enabling happens twice without a
    // disable between.
    WireButtons(false);
    WireButtons(true);
}

void UIAccountSync::OnDisable() {
    WireButtons(false);
}

void UIAccountSync::WireButtons(bool wire) {
    // The delegates are rebuilt on each call; removal works because binding the same method to the
    // same object gives an equal delegate.
    const auto onOk = engine::Delegate<>::Bind<&UIAccountSync::OnOkButtonClick>(this);
    const auto onCancel = engine::Delegate<>::Bind<&UIAccountSync::OnCancelButtonClick>(this);
    const auto onClose = engine::Delegate<>::Bind<&UIAccountSync::OnCloseButtonClick>(this);
    if (wire) {
        if (okButton) okButton->onClick().AddListener(onOk);
        if (cancelButton) cancelButton->onClick().AddListener(onCancel);
        for (const auto& close : closeButtons)
            if (close) close->onClick().AddListener(onClose);
    } else {
        if (okButton) okButton->onClick().RemoveListener(onOk);
        if (cancelButton) cancelButton->onClick().RemoveListener(onCancel);
        for (const auto& close : closeButtons)
            if (close) close->onClick().RemoveListener(onClose);
    }
}

// A new link member needs its own line here, or a clone could keep acting on the original's
// object.
void UIAccountSync::OnCloned(const engine::CloneMap& clones) {
    AccountSyncLayerBase::OnCloned(clones);
    titleText.Remap(clones);
    for (auto& close : closeButtons) close.Remap(clones);
    localCard.Remap(clones);
    serverCard.Remap(clones);
    linkContent.Remap(clones);
    linkDescText.Remap(clones);
    overwrittenContent.Remap(clones);
    overwrittenDescText.Remap(clones);
    overwrittenWarningText.Remap(clones);
    okButton.Remap(clones);
    okText.Remap(clones);
    cancelButton.Remap(clones);
    cancelText.Remap(clones);
}

}  // namespace game
