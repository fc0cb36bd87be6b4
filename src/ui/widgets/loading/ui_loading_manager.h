#pragma once

#include "core/mono_singleton.h"
#include "engine/object.h"
#include "ui/widgets/loading/ads_loading_overlay.h"
#include "ui/widgets/loading/loading_ui_panel.h"

namespace game {

// Owns the general loading panel and the advert loading overlay; both are hidden at creation.
class UILoadingManager final : public MonoSingleton<UILoadingManager> {
public:
    engine::Ref<LoadingUIPanel> loadingUIPanel;
    engine::Ref<AdsLoadingOverlay> loadingAdsPanel;

    // Shows or hides the loading panel.
    void SetShow(bool show);
    // Shows or hides the advert loading overlay.
    void SetShowLoadingAds(bool show);
    // False without an advert overlay.
    bool IsShowingLoadingAds() const;

    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
