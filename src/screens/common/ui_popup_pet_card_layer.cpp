/*
 * Binds a pet card visual to the pass service's change event and a button to closing the top layer
 * group. Awake adds both bindings and OnDestroy removes the same two, so they must be changed
 * together.
 */
#include "screens/common/ui_popup_pet_card_layer.h"

#include "offers/passes/card_pass_service.h"
#include "ui/layers/layer_manager.h"

namespace game {

void UIPopupPetCardLayer::InitData() {
    LayerBase::InitData();
    Refresh();
}

void UIPopupPetCardLayer::Refresh() {
    if (petCardVisual) petCardVisual->UpdateVisual();
}

void UIPopupPetCardLayer::Close() {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void UIPopupPetCardLayer::Awake() {
    LayerBase::Awake();
    // The event is static and outlives the popup; a binding left behind would call Refresh on a
    // destroyed object.
    CardPassService::OnCardPassChanged += engine::Action::Bind<&UIPopupPetCardLayer::Refresh>(this);
    if (closeButton)
        closeButton->onClick().AddListener(engine::Action::Bind<&UIPopupPetCardLayer::Close>(this));
}

void UIPopupPetCardLayer::OnDestroy() {
    CardPassService::OnCardPassChanged -= engine::Action::Bind<&UIPopupPetCardLayer::Refresh>(this);
    if (closeButton)
        closeButton->onClick().RemoveListener(engine::Action::Bind<&UIPopupPetCardLayer::Close>(this));
    LayerBase::OnDestroy();
}

void UIPopupPetCardLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    petCardVisual.Remap(clones);
    closeButton.Remap(clones);
}

}  // namespace game
