/*
 * Gives the bottom navigation tabs their press actions, which report the press through
 * LayerOpenerLinks where a link is set and then ask LayerManager for the screen. Four of the tabs
 * also publish their RectTransform as a static tutorial target when enabled. That target is shared
 * by all copies of a tab, so a copy withdraws it on destruction only if it is still its own.
 */
#include "ui/layers/bottom_nav_tab_toggles.h"

#include "core/game_event_bus.h"
#include "engine/delegate.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"

namespace game {
namespace {

// The targets are static and would otherwise outlast a reset; each class keeps its own and so
// needs its own registration.
const engine::StaticResetRegistration kBottomNavTabTogglesReset{"HeroButton::TutorialTarget",
                                                                [] { HeroButton::ClearTutorialTarget(); }};
const engine::StaticResetRegistration kEquipmentToggleReset{"EquipmentToggle::TutorialTarget",
                                                            [] { EquipmentToggle::ClearTutorialTarget(); }};
const engine::StaticResetRegistration kShopToggleReset{"ShopToggle::TutorialTarget",
                                                       [] { ShopToggle::ClearTutorialTarget(); }};
const engine::StaticResetRegistration kPetToggleReset{"PetToggle::TutorialTarget",
                                                      [] { PetToggle::ClearTutorialTarget(); }};

}  // namespace

void HomeToggle::OnClick() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowMainMenuLayer();
}

void HeroButton::OnClick() {
    // Reported before the layer is requested, and also when there is no LayerManager.
    if (const auto& pressed = LayerOpenerLinks::Get().HeroTabPressed) pressed();
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowHeroLayer();
}

void HeroButton::OnEnable() {
    tutorialTarget_ = gameObject()->GetComponent<engine::RectTransform>();
}

void HeroButton::OnDestroy() {
    // If copy B is enabled before copy A is destroyed, the target already belongs to B, and A must
    // leave it alone.
    if (tutorialTarget_ && tutorialTarget_->gameObject() == gameObject()) tutorialTarget_ = nullptr;
    BottomNavToggle::OnDestroy();
}

void ShopToggle::OnClick() {
    const LayerOpenerLinks& links = LayerOpenerLinks::Get();
    // An unset IsLayerUnlocked counts as unlocked. The lock only holds back the report of the
    // press; ShowShopLayer is called either way.
    if (!links.IsLayerUnlocked || links.IsLayerUnlocked(LayerType::ShopLayer)) {
        if (links.ShopTabPressed) links.ShopTabPressed();
    }
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowShopLayer();
}

void ShopToggle::OnEnable() {
    tutorialTarget_ = gameObject()->GetComponent<engine::RectTransform>();
    // OnDisable removes this same binding, so the two must stay paired. The Refresh that follows
    // picks up changes raised while the tab was disabled and not listening.
    GameEventManager::OnProgressionFeatureAccessChanged += engine::Action::Bind<&ShopToggle::Refresh>(this);
    Refresh();
}

void ShopToggle::OnDisable() {
    GameEventManager::OnProgressionFeatureAccessChanged -= engine::Action::Bind<&ShopToggle::Refresh>(this);
}

void ShopToggle::OnDestroy() {
    if (tutorialTarget_ && tutorialTarget_->gameObject() == gameObject()) tutorialTarget_ = nullptr;
    BottomNavToggle::OnDestroy();
}

void ShopToggle::OnCloned(const engine::CloneMap& clones) {
    BottomNavToggle::OnCloned(clones);
    imageState.Remap(clones);
}

void ShopToggle::Refresh() {
    if (imageState) imageState->SetupState(1);
    engine::Toggle* toggle = toggleEffector ? toggleEffector->Toggle.Get() : nullptr;
    // The selected tab cannot be pressed again: a toggle that is on becomes non-interactable, one
    // that is off interactable.
    if (toggle) toggle->SetInteractable(!toggle->isOn());
}

void EquipmentToggle::OnClick() {
    if (const auto& pressed = LayerOpenerLinks::Get().EquipmentTabPressed) pressed();
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowHeroEquipmentLayer();
}

void EquipmentToggle::OnEnable() {
    // Set at every enable, so it replaces whatever type the component held before.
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
    // The same ownership test as in HeroButton, done before the base class cleans up.
    if (tutorialTarget_ && tutorialTarget_->gameObject() == gameObject()) tutorialTarget_ = nullptr;
    BottomNavToggle::OnDestroy();
}

void PetToggle::OnClick() {
    const LayerOpenerLinks& links = LayerOpenerLinks::Get();
    // This report goes out before the tests below, so a press that ends up cancelled is still
    // reported.
    if (!links.IsLayerUnlocked || links.IsLayerUnlocked(LayerType::PetLayer)) {
        if (links.PetTabPressed) links.PetTabPressed();
    }
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    // No screen will open in these cases, so the navigation request is withdrawn instead of left
    // pending. The null test comes first because the other two use the manager.
    if (!layers || layers->IsShowing() || layers->IsTopLayer(LayerType::PetLayer)) {
        CancelNavigationRequest();
        return;
    }
    // An unset IsPetDataReady counts as ready. When the data is not ready, the request is
    // cancelled and the player gets a message instead of the pet screen.
    if (links.IsPetDataReady && !links.IsPetDataReady()) {
        CancelNavigationRequest();
        layers->ShowPopupFeedbackLayer("Dữ liệu Pet chưa sẵn sàng.", "");
        return;
    }
    layers->ShowPetLayer();
}

void PetToggle::OnEnable() {
    TabType = BottomBarTabType::Pet;
    tutorialTarget_ = gameObject()->GetComponent<engine::RectTransform>();
    Refresh();
}

void PetToggle::OnDestroy() {
    if (tutorialTarget_ && tutorialTarget_->gameObject() == gameObject()) tutorialTarget_ = nullptr;
    BottomNavToggle::OnDestroy();
}

void PetToggle::OnCloned(const engine::CloneMap& clones) {
    // The base class remaps its own links first; imageState belongs to this class and has to be
    // remapped here.
    BottomNavToggle::OnCloned(clones);
    imageState.Remap(clones);
}

void PetToggle::Refresh() {
    if (imageState) imageState->SetupState(1);
    // Either the effector or its toggle may be missing; the tab then keeps its interactable state.
    engine::Toggle* toggle = toggleEffector ? toggleEffector->Toggle.Get() : nullptr;
    if (toggle) toggle->SetInteractable(!toggle->isOn());
}

}  // namespace game
