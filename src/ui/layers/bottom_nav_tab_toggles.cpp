#include "ui/layers/bottom_nav_tab_toggles.h"

#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"

namespace game {
namespace {

const engine::StaticResetRegistration kBottomNavTabTogglesReset{"HeroButton::TutorialTarget",
                                                                [] { HeroButton::ClearTutorialTarget(); }};
const engine::StaticResetRegistration kEquipmentToggleReset{"EquipmentToggle::TutorialTarget",
                                                            [] { EquipmentToggle::ClearTutorialTarget(); }};

}  // namespace

void HomeToggle::OnClick() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowMainMenuLayer();
}

void HeroButton::OnClick() {
    if (const auto& pressed = LayerOpenerLinks::Get().HeroTabPressed) pressed();
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowHeroLayer();
}

void HeroButton::OnEnable() {
    tutorialTarget_ = gameObject()->GetComponent<engine::RectTransform>();
}

void HeroButton::OnDestroy() {
    if (tutorialTarget_ && tutorialTarget_->gameObject() == gameObject()) tutorialTarget_ = nullptr;
    BottomNavToggle::OnDestroy();
}

void ShopToggle::OnClick() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowShopLayer();
}

void EquipmentToggle::OnClick() {
    if (const auto& pressed = LayerOpenerLinks::Get().EquipmentTabPressed) pressed();
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowHeroEquipmentLayer();
}

void EquipmentToggle::OnEnable() {
    TabType = BottomBarTabType::Equipment;
    tutorialTarget_ = gameObject()->GetComponent<engine::RectTransform>();
    Refresh();
}

void EquipmentToggle::OnCloned(const engine::CloneMap& clones) {
    BottomNavToggle::OnCloned(clones);
    imageState.Remap(clones);
}

void EquipmentToggle::Refresh() {
    if (imageState) imageState->SetupState(1);
    engine::Toggle* toggle = toggleEffector ? toggleEffector->Toggle.Get() : nullptr;
    if (toggle) toggle->SetInteractable(!toggle->isOn());
}

void EquipmentToggle::OnDestroy() {
    if (tutorialTarget_ && tutorialTarget_->gameObject() == gameObject()) tutorialTarget_ = nullptr;
    BottomNavToggle::OnDestroy();
}

void PetToggle::OnClick() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers || layers->IsShowing() || layers->IsTopLayer(LayerType::PetLayer)) {
        CancelNavigationRequest();
        return;
    }
    const auto& petDataReady = LayerOpenerLinks::Get().IsPetDataReady;
    if (petDataReady && !petDataReady()) {
        CancelNavigationRequest();
        layers->ShowPopupFeedbackLayer("The pets are not loaded yet.", "");
        return;
    }
    layers->ShowPetLayer();
}

}  // namespace game
