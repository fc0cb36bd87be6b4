#include "screens/shop/ui_shop_layer.h"

#include <algorithm>

#include "engine/platform/static_resets.h"
#include "engine/time.h"
#include "engine/ui/layout_rebuilder.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"

namespace game {
namespace {

const engine::StaticResetRegistration kUIShopLayerReset{"UIShopLayer::OnCloseLayerAsync",
                                                        [] { UIShopLayer::OnCloseLayerAsync.Clear(); }};

}  // namespace

void UIShopLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    isShowing_ = true;
    UIHeroEquipmentTutLayer::NotifyShopLayerOpened(this);
}

void UIShopLayer::CloseLayerAsync(bool force) {
    LayerBase::CloseLayerAsync(force);
    if (!isShowing_) return;
    isShowing_ = false;
    OnCloseLayerAsync.Invoke();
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
}

}  // namespace game
