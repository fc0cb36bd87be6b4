#include "screens/shop/ui_shop_layer.h"

#include <algorithm>

#include "engine/delegate.h"
#include "engine/platform/static_resets.h"
#include "engine/time.h"
#include "engine/ui/layout_rebuilder.h"
#include "pets/pet_system.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"

namespace game {
namespace {

const engine::StaticResetRegistration kUIShopLayerReset{"UIShopLayer::OnCloseLayerAsync",
                                                        [] { UIShopLayer::OnCloseLayerAsync.Clear(); }};

}  // namespace

void UIShopLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    shown_ = true;
    SelectTab(selectedTab_);
    UIHeroEquipmentTutLayer::NotifyShopLayerOpened(this);
}

void UIShopLayer::HideLayerAsync() {
    shown_ = false;
    ApplyTab();
    LayerBase::HideLayerAsync();
}

void UIShopLayer::OnStackClear() {
    selectedTab_ = ShopTab::Offers;
    ApplyTab();
    LayerBase::OnStackClear();
}

void UIShopLayer::SelectTab(ShopTab tab) {
    if (tab == ShopTab::Pet && (!foodPanel || !PetSystem::IsUnlocked())) tab = ShopTab::Offers;
    selectedTab_ = tab;
    ApplyTab();
}

void UIShopLayer::ApplyTab() {
    const bool onPets = selectedTab_ == ShopTab::Pet;
    if (offersPanel) offersPanel->SetActive(!onPets);
    if (!foodPanel) return;
    foodPanel->database = PetSystem::Database();
    foodPanel->SetVisible(onPets && shown_);
}

void UIShopLayer::BindTabButtons(bool bind) {
    const auto offers = engine::Delegate<>::Bind<&UIShopLayer::SelectOffersTab>(this);
    const auto pets = engine::Delegate<>::Bind<&UIShopLayer::SelectPetTab>(this);
    if (offersTabButton) {
        offersTabButton->onClick().RemoveListener(offers);
        if (bind) offersTabButton->onClick().AddListener(offers);
    }
    if (petTabButton) {
        petTabButton->onClick().RemoveListener(pets);
        if (bind) petTabButton->onClick().AddListener(pets);
    }
}

void UIShopLayer::OnEnable() {
    BindTabButtons(true);
}

void UIShopLayer::OnDisable() {
    BindTabButtons(false);
}

void UIShopLayer::CloseLayerAsync(bool force) {
    const bool wasShown = shown_;
    LayerBase::CloseLayerAsync(force);
    if (wasShown && !shown_) OnCloseLayerAsync.Invoke();
}

void UIShopLayer::ScrollOffersToBottom(float duration) {
    if (!scrollRect) return;
    runningScrollVersion_ = ++scrollVersion_;
    scrollStartFrame_ = engine::Time::frameCount();
    scrollStarted_ = false;
    scrollDuration_ = std::max(duration, 0.0f);
    scrollElapsed_ = 0;
}

// Smooth step from the position of the first frame to 0 (the bottom), ending exactly there.
void UIShopLayer::StepScroll() {
    if (!IsScrolling() || engine::Time::frameCount() <= scrollStartFrame_) return;
    if (!scrollRect) {
        runningScrollVersion_ = -1;
        return;
    }
    if (!scrollStarted_) {
        scrollStarted_ = true;
        if (engine::RectTransform* content = scrollRect->content())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        scrollFrom_ = scrollRect->verticalNormalizedPosition();
        if (scrollDuration_ <= 0) {
            scrollRect->SetVerticalNormalizedPosition(0);
            runningScrollVersion_ = -1;
        }
        return;
    }
    scrollElapsed_ += engine::Time::unscaledDeltaTime();
    if (scrollElapsed_ >= scrollDuration_) {
        scrollRect->SetVerticalNormalizedPosition(0);
        runningScrollVersion_ = -1;
        return;
    }
    const float t = std::clamp(scrollElapsed_ / scrollDuration_, 0.0f, 1.0f);
    const float eased = t * t * (3.0f - 2.0f * t);
    scrollRect->SetVerticalNormalizedPosition(scrollFrom_ - scrollFrom_ * eased);
}

void UIShopLayer::Update() {
    StepScroll();
}

void UIShopLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    scrollRect.Remap(clones);
    offersTabButton.Remap(clones);
    petTabButton.Remap(clones);
    offersPanel.Remap(clones);
    foodPanel.Remap(clones);
}

}  // namespace game
