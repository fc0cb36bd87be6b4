/*
 * Hides the object of this one category until the first end-of-game interstitial has shown, and
 * reports whether it took the decision.
 */
#include "screens/shop/starter_pack_remove_ads_visibility.h"

#include "engine/scene/game_object.h"
#include "screens/common/first_end_game_interstitial.h"

namespace game {

bool StarterPackRemoveAdsVisibility::LogicVisibilityAddon() {
    if (!logic || logic->Category() != IAPCategory::StarterPackRemoveAds ||
        HasShownFirstEndGameInterstitial())
        return false;
    gameObject()->SetActive(false);
    return true;
}

}  // namespace game
