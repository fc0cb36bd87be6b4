#pragma once

namespace game {

// Decides which offer popup, if any, opens by itself once the main menu is ready.
class MainMenuOfferRules {
public:
    MainMenuOfferRules() = delete;

    // Starts the check without waiting; isAppLaunch is true at start-up.
    static void TryToShowWhenMainMenuReady(bool isAppLaunch);
};

}  // namespace game
