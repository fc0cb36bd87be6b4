/*
 * Shows the speed card popup and reports its closing to whoever opened it. Show parks the callback
 * in a static, because the layer manager opens the layer and takes no arguments here;
 * CloseLayerAsync picks it up again. Between the two, pass changes redraw the card through a
 * subscription that lasts from Awake to OnDestroy.
 */
#include "offers/x2_speed/ui_popup_speed_card_layer.h"

#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "offers/passes/card_pass_service.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

const engine::StaticResetRegistration kUiPopupSpeedCardLayerReset{"UIPopupSpeedCardLayer",
                                                                  &UIPopupSpeedCardLayer::ResetOnPlay};

}  // namespace

void UIPopupSpeedCardLayer::Show(engine::Action onClosed) {
    engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) {
        engine::Log::Error("UIPopupSpeedCardLayer: no layer manager; the speed card popup is skipped");
        // The callback still runs here, so a caller waiting for the popup to close isn't left
        // hanging.
        onClosed();
        return;
    }
    // Stored before the layer is requested, so it is in place however soon the popup closes. A
    // second Show before that replaces the first callback.
    pendingOnClosed_ = std::move(onClosed);
    layers->ShowPopupSpeedCardLayer();
}

void UIPopupSpeedCardLayer::InitData() {
    LayerBase::InitData();
    Refresh();
}

void UIPopupSpeedCardLayer::Refresh() {
    if (speedCardVisual) speedCardVisual->UpdateVisual();
}

void UIPopupSpeedCardLayer::Close() {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void UIPopupSpeedCardLayer::CloseLayerAsync(bool force) {
    LayerBase::CloseLayerAsync(force);
    // The static is emptied before the call, so the callback may call Show again without its new
    // action being wiped, and a repeated close finds an empty action.
    engine::Action onClosed = std::exchange(pendingOnClosed_, engine::Action{});
    onClosed();
}

void UIPopupSpeedCardLayer::Awake() {
    LayerBase::Awake();
    CardPassService::OnCardPassChanged += engine::Action::Bind<&UIPopupSpeedCardLayer::Refresh>(this);
    if (closeButton)
        closeButton->onClick().AddListener(engine::Action::Bind<&UIPopupSpeedCardLayer::Close>(this));
}

void UIPopupSpeedCardLayer::OnDestroy() {
    // The event is static and outlives the layer; a binding left in it would point to a destroyed
    // object.
    CardPassService::OnCardPassChanged -= engine::Action::Bind<&UIPopupSpeedCardLayer::Refresh>(this);
    if (closeButton)
        closeButton->onClick().RemoveListener(engine::Action::Bind<&UIPopupSpeedCardLayer::Close>(this));
    LayerBase::OnDestroy();
}

void UIPopupSpeedCardLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    speedCardVisual.Remap(clones);
    closeButton.Remap(clones);
}

void UIPopupSpeedCardLayer::ResetOnPlay() {
    pendingOnClosed_ = engine::Action{};
}

}  // namespace game
