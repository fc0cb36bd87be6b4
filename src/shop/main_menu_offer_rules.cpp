#include "shop/main_menu_offer_rules.h"

namespace game {

// No offer pack has its display rules yet, so a check finds nothing to show.
void MainMenuOfferRules::TryToShowWhenMainMenuReady(bool /*isAppLaunch*/) {}

}  // namespace game
