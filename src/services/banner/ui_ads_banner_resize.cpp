/*
 * Moves or shrinks a screen element while a banner shows and restores it afterwards. Awake records
 * the element's starting position and height, subscribes to the ad manager's banner events and
 * applies the layout that fits at that moment. From then on the shown and hidden events drive the
 * two layout methods, which compute from the recorded values and not from the current ones.
 */
#include "services/banner/ui_ads_banner_resize.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/ui/screen.h"
#include "services/ad_mediation_manager.h"

namespace game {

float UIAdsBannerResize::BannerScale(float referenceScreenHeight, float screenHeight) {
    // A screen height of zero or less cannot be divided by, so the largest factor is used.
    // Otherwise, with a reference of 1920, a height of 2400 gives 0.8, while 1080 gives about 1.78
    // and is clamped to 1.5.
    if (screenHeight <= 0) return kMaxBannerScale;
    return std::clamp(referenceScreenHeight / screenHeight, kMinBannerScale, kMaxBannerScale);
}

void UIAdsBannerResize::ApplyShownLayout() {
    engine::RectTransform* target = targetToAdjust.Get();
    const std::shared_ptr<BaseAdManager> ads = followed_.lock();
    if (target == nullptr || !ads) return;
    const float height = ads->GetBannerHeight() *
                         BannerScale(referenceScreenHeight, static_cast<float>(engine::Screen::height()));
    const engine::Vector2 position = target->anchoredPosition();
    switch (moveMode) {
        case MoveMode::ShiftUp:
            target->SetAnchoredPosition({position.x, startAnchoredY_ + height});
            if (AnimShowUIElement* anim = animShowUI.Get()) anim->AdsHeight = height;
            break;
        case MoveMode::ResizeBottom:
            target->SetSizeWithCurrentAnchors(1, startHeight_ - height);
            break;
        case MoveMode::ShiftUpByPercent:
            // With a start of 20, a scaled banner height of 150 and 50 percent, the element lands
            // at 95.
            target->SetAnchoredPosition({position.x, startAnchoredY_ + height * moveUpPercent / 100.0f});
            break;
    }
}

void UIAdsBannerResize::ApplyHiddenLayout() {
    engine::RectTransform* target = targetToAdjust.Get();
    if (target == nullptr) return;
    if (moveMode == MoveMode::ResizeBottom) {
        target->SetSizeWithCurrentAnchors(1, startHeight_);
        return;
    }
    if (AnimShowUIElement* anim = animShowUI.Get()) anim->AdsHeight = 0;
    target->SetAnchoredPosition({target->anchoredPosition().x, startAnchoredY_});
}

void UIAdsBannerResize::Awake() {
    // The target must be resolved first, because the start values are read from it and both
    // layouts depend on them.
    OnValidate();
    if (engine::RectTransform* target = targetToAdjust.Get()) {
        startAnchoredY_ = target->anchoredPosition().y;
        startHeight_ = target->rect().height;
    }
    BaseAdManager* ads = AdMediationManager::Instance();
    followed_ = ads->weak_from_this();
    Follow(true);
    if (DataManager::HadRemoveImperativeAds() || !ads->IsBannerShowing()) {
        ApplyHiddenLayout();
    } else {
        ApplyShownLayout();
    }
}

void UIAdsBannerResize::OnDestroy() {
    Follow(false);
}

void UIAdsBannerResize::OnValidate() {
    if (!targetToAdjust) targetToAdjust = gameObject()->GetComponent<engine::RectTransform>();
}

void UIAdsBannerResize::Follow(bool follow) {
    // Locks the manager remembered in Awake, so the handlers are removed from the same object they
    // were added to. If that manager is already gone, its events went with it and there is nothing
    // to remove.
    const std::shared_ptr<BaseAdManager> ads = followed_.lock();
    if (!ads) return;
    const auto shown = engine::Delegate<>::Bind<&UIAdsBannerResize::ApplyShownLayout>(this);
    const auto hidden = engine::Delegate<>::Bind<&UIAdsBannerResize::ApplyHiddenLayout>(this);
    if (follow) {
        ads->OnBannerAdShowed += shown;
        ads->OnBannerAdHide += hidden;
    } else {
        ads->OnBannerAdShowed -= shown;
        ads->OnBannerAdHide -= hidden;
    }
}

void UIAdsBannerResize::OnCloned(const engine::CloneMap& clones) {
    // Without the remapping, a cloned component could still drive the element and animation of the
    // one it was copied from.
    targetToAdjust.Remap(clones);
    animShowUI.Remap(clones);
}

}  // namespace game
