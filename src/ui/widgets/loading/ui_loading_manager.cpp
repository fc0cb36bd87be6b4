/*
 * Passes show and hide requests on to the two loading views, skipping a view whose reference is
 * empty.
 */
#include "ui/widgets/loading/ui_loading_manager.h"

namespace game {

void UILoadingManager::SetShow(bool show) {
    if (LoadingUIPanel* panel = loadingUIPanel.Get()) panel->SetActive(show);
}

void UILoadingManager::SetShowLoadingAds(bool show) {
    if (AdsLoadingOverlay* overlay = loadingAdsPanel.Get()) overlay->SetActive(show);
}

bool UILoadingManager::IsShowingLoadingAds() const {
    const AdsLoadingOverlay* overlay = loadingAdsPanel.Get();
    return overlay && overlay->IsActive;
}

void UILoadingManager::Awake() {
    MonoSingleton<UILoadingManager>::Awake();
    // The base Awake settles which object is the singleton, so it runs first; an object that is
    // not the instance leaves the views as they are.
    if (!IsInstance()) return;
    SetShow(false);
    SetShowLoadingAds(false);
}

void UILoadingManager::OnCloned(const engine::CloneMap& clones) {
    loadingUIPanel = clones.Remap(loadingUIPanel);
    loadingAdsPanel = clones.Remap(loadingAdsPanel);
}

}  // namespace game
