/*
 * Offers more double-speed time for an ad, or the speed card, and makes sure that a choice and a
 * dismissal don't both report back. Both choice buttons go through Choose, which drops the
 * dismissal callback before closing; the plain close button keeps it, so CloseLayerAsync runs it.
 * The texts are filled when data arrives and again on enabling and on a language change.
 */
#include "offers/x2_speed/ui_popup_x2_ad_layer.h"

#include <utility>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "offers/x2_speed/x2_speed_rules.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

// Text that is already right isn't set again, so a refresh touches just the labels that differ.
void SetX2PopupText(const engine::ObjectLink<engine::Text>& text, std::string value) {
    if (text && text->text() != value) text->SetText(std::move(value));
}

void CloseX2PopupGroup() {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

}  // namespace

void UIPopupX2AdLayer::InitData(X2AdPopupData data) {
    PopupX2AdLayerBase::InitData(std::move(data));
    RefreshText();
}

void UIPopupX2AdLayer::RefreshText() {
    // Enabling or a language change can come before InitData, when there are no minutes or balance
    // to show.
    if (!hasData_) return;
    SetX2PopupText(titleText, TextUtility::GetI2("x2_speed_title"));
    SetX2PopupText(timeUpText, TextUtility::GetI2("x2_popup_time_up"));
    SetX2PopupText(contentText, TextUtility::GetI2("x2_popup_keep_playing"));
    SetX2PopupText(timerText, X2SpeedRules::FormatMmSs(data_.BalanceBefore));
    SetX2PopupText(okText, TextUtility::GetI2Format("x2_add_time", data_.AdMinutes));
    SetX2PopupText(cancelText, TextUtility::GetI2("x2_speed_card_btn"));
}

void UIPopupX2AdLayer::OnCloseButtonClick() {
    CloseX2PopupGroup();
}

void UIPopupX2AdLayer::OnWatchAdClick() {
    // The click handler can't wait, so the task is left to run by itself. Choose takes the action
    // by value and so keeps its own copy.
    Choose(data_.OnWatchAd).Forget();
}

void UIPopupX2AdLayer::OnSpeedCardClick() {
    Choose(data_.OnSpeedCard).Forget();
}

engine::Task<void> UIPopupX2AdLayer::Choose(engine::Action callback) {
    // Has to come before the close: CloseLayerAsync would otherwise find the callback and report a
    // dismissal as well as the choice.
    data_.OnDismissed = {};
    CloseX2PopupGroup();
    co_await engine::NextFrame();
    // After the wait just the task's own copy of the callback is used and no member of the layer,
    // which may be gone by then.
    if (callback) engine::GuardedCall("UIPopupX2AdLayer: the chosen offer", [&] { callback(); });
}

void UIPopupX2AdLayer::CloseLayerAsync(bool force) {
    PopupX2AdLayerBase::CloseLayerAsync(force);
    // Taken out before it is called, so a second close, even one started by the callback itself,
    // finds nothing to run.
    const engine::Action dismissed = std::exchange(data_.OnDismissed, {});
    if (dismissed) dismissed();
}

void UIPopupX2AdLayer::OnLanguageChanged(std::string) {
    RefreshText();
}

void UIPopupX2AdLayer::OnEnable() {
    // Unwiring first keeps one listener per button if the views were already wired; otherwise one
    // click would run its handler twice.
    WireViews(false);
    WireViews(true);
    RefreshText();
}

void UIPopupX2AdLayer::OnDisable() {
    WireViews(false);
}

// One method does both directions so that the lists stay matched: whatever is added in the first
// branch must be removed in the second. The delegates are bound anew on each call, so removal
// relies on equal bindings being recognised as the same listener.
void UIPopupX2AdLayer::WireViews(bool wire) {
    const auto onClose = engine::Delegate<>::Bind<&UIPopupX2AdLayer::OnCloseButtonClick>(this);
    const auto onWatch = engine::Delegate<>::Bind<&UIPopupX2AdLayer::OnWatchAdClick>(this);
    const auto onCard = engine::Delegate<>::Bind<&UIPopupX2AdLayer::OnSpeedCardClick>(this);
    const auto onLanguage =
        ActionSealed<std::string>::Handler::Bind<&UIPopupX2AdLayer::OnLanguageChanged>(this);
    if (wire) {
        GameEventBus::OnLanguageChanged.Register(onLanguage);
        for (const auto& close : closeButtons)
            if (close) close->onClick().AddListener(onClose);
        if (okButton) okButton->onClick().AddListener(onWatch);
        if (cancelButton) cancelButton->onClick().AddListener(onCard);
    } else {
        GameEventBus::OnLanguageChanged.UnRegister(onLanguage);
        for (const auto& close : closeButtons)
            if (close) close->onClick().RemoveListener(onClose);
        if (okButton) okButton->onClick().RemoveListener(onWatch);
        if (cancelButton) cancelButton->onClick().RemoveListener(onCard);
    }
}

void UIPopupX2AdLayer::OnCloned(const engine::CloneMap& clones) {
    PopupX2AdLayerBase::OnCloned(clones);
    // A link field added to the class must be added here too, or a copy of the popup would keep
    // pointing at the original's view.
    for (auto* link : {&titleText, &timeUpText, &contentText, &timerText, &okText, &cancelText})
        link->Remap(clones);
    for (auto* link : {&okButton, &cancelButton}) link->Remap(clones);
    for (auto& link : closeButtons) link.Remap(clones);
}

}  // namespace game
