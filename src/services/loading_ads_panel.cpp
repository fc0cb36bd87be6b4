/*
 * Shows and hides the loading overlay, keeping its canvas group, spinner and auto-hide timer in
 * step with IsActive.
 */
#include "services/loading_ads_panel.h"

#include "engine/tween/tweener.h"
#include "ui/widgets/ui_utility.h"

namespace game {

void LoadingAdsPanel::SetActive(bool active) {
    // A timer left from an earlier show would otherwise hide this one too soon.
    if (autoHide_.IsActive()) autoHide_.Kill();
    IsActive = active;
    UI_Utility::SetActive(canvasGroup.Get(), active);
    OnUpdate();
    if (!active) return;
    autoHide_ = engine::Tweener::Timer(timeout).SetLink(this).OnComplete([this] {
        if (IsActive) SetActive(false);
    });
}

void LoadingAdsPanel::OnUpdate() {
    if (!IsActive) {
        spinner_.Stop();
    } else if (!spinner_.IsActive()) {
        spinner_.Start(loadingSign.Get(), rotateSpeed);
    }
}

void LoadingAdsPanel::OnDisable() {
    if (autoHide_.IsActive()) autoHide_.Kill();
    spinner_.Stop();
}

void LoadingAdsPanel::OnCloned(const engine::CloneMap& clones) {
    // The copy constructor took the original's references; remapping points them at the cloned
    // objects.
    canvasGroup = clones.Remap(canvasGroup);
    loadingSign = clones.Remap(loadingSign);
}

}  // namespace game
