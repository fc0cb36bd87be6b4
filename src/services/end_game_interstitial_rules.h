#pragma once

#include "core/action_sealed.h"

namespace game {

// What follows each completed run on its return to the main menu. For now it counts the run; the
// interstitial and the post-run offers it may show come with the ad manager's interstitials. Main thread.
class EndGameInterstitialRules {
public:
    EndGameInterstitialRules() = delete;

    // Raised once, when the first end-of-run interstitial has shown.
    static inline ActionSealed<> OnFirstEndGameInterstitialShown;

    // Counts one completed run in the save and starts a save; nothing without player data. allowStageOffer
    // is false after a loss.
    static void RecordCompletedRunAndTryShow(bool allowStageOffer);
};

}  // namespace game
