/*
 * Shows or hides the layer behind the banner. InitData, ShowLayerAsync and the game state event
 * all lead to OnGameStateChange, which makes the decision, while the banner's hide event goes
 * straight to HideThis.
 */
#include "services/banner/ui_banner_separate_ads.h"

#include "core/state/game_state_manager.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "services/ad_mediation_manager.h"

namespace game {

GameState UIBannerSeparateAds::CurrentGameState() {
    const engine::Ref<GameStateManager>& states = GameStateManager::Instance();
    // Without a state manager the answer is None, which hides the layer.
    return states ? states->CurrentGameState : GameState::None;
}

void UIBannerSeparateAds::InitData() {
    LayerBase::InitData();
    OnGameStateChange(CurrentGameState());
}

void UIBannerSeparateAds::ShowLayerAsync() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    OnGameStateChange(CurrentGameState());
}

void UIBannerSeparateAds::OnGameStateChange(GameState state) {
    if (state == GameState::InGame && AdMediationManager::Instance()->IsBannerShowing()) {
        // The base version is named explicitly, because this class's own ShowLayerAsync calls
        // OnGameStateChange and would recurse without end.
        LayerBase::ShowLayerAsync();
    } else {
        HideLayerAsync();
    }
}

void UIBannerSeparateAds::HideThis() {
    HideLayerAsync();
}

void UIBannerSeparateAds::Start() {
    followed_ = AdMediationManager::Instance()->weak_from_this();
    Follow(true);
}

void UIBannerSeparateAds::OnDestroy() {
    Follow(false);
}

void UIBannerSeparateAds::Follow(bool follow) {
    const auto hidden = engine::Delegate<>::Bind<&UIBannerSeparateAds::HideThis>(this);
    const auto stateChanged =
        ActionSealed<GameState>::Handler::Bind<&UIBannerSeparateAds::OnGameStateChange>(this);
    const std::shared_ptr<BaseAdManager> ads = followed_.lock();
    if (follow) {
        if (ads) ads->OnBannerAdHide += hidden;
        // The state event is static and does not depend on the ad manager, so it is registered,
        // and later removed, even when the weak pointer no longer locks.
        GameStateManager::OnGameStateChange.Register(stateChanged);
    } else {
        if (ads) ads->OnBannerAdHide -= hidden;
        GameStateManager::OnGameStateChange.UnRegister(stateChanged);
    }
}

}  // namespace game
