#pragma once

#include <memory>

#include "core/state/game_state.h"
#include "ui/layers/layer_base.h"

namespace game {

class BaseAdManager;

// The layer that stands behind the banner advert during a run: shown only while the game is in a run and a
// banner shows, hidden at once when the banner goes. Its group's show wakes it without showing it otherwise,
// so that it follows the banner and the game state from then on. Main thread only.
class UIBannerSeparateAds final : public LayerBase {
public:
    UIBannerSeparateAds() : LayerBase(LayerType::BannerSeparateAds) {}

    // The base set-up, then the layout of the current game state.
    void InitData() override;
    // The object woken, then the layout of the current game state.
    void ShowLayerAsync() override;
    // A run with a banner showing shows the layer; anything else hides it.
    void OnGameStateChange(GameState state);
    void HideThis();

    // Follows the ad manager's banner and the game state.
    void Start() override;
    void OnDestroy() override;

private:
    static GameState CurrentGameState();
    void Follow(bool follow);

    std::weak_ptr<BaseAdManager> followed_;
};

}  // namespace game
