#pragma once

#include <cstdint>
#include <functional>

#include "core/action_sealed.h"
#include "core/layer_type.h"

namespace game {

// What follows each completed run on its return to the main menu: the run is counted (the shop may open
// with it), an interstitial may show, and afterwards at most one chain of post-run offers opens (daily
// remove-ads, starter pack, stage offer, piggy bank and growth fund). What it remembers lives in the save.
// Main thread only.
class EndGameInterstitialRules {
public:
    EndGameInterstitialRules() = delete;

    // The offers' own rules the post-run chain asks; each true answer means its popup is queued. An empty
    // rule declines (or does nothing). They start as the game's rules and are set back to them at every
    // boot.
    struct PostRunOfferRules {
        // Sets the deluxe starter pack's pending trigger to none.
        std::function<void()> DisarmDeluxe;
        std::function<bool()> ShowDailyRemoveAds;
        std::function<bool(bool requireShownBefore)> ShowStarterPack;
        std::function<bool()> ShowStageOffer;
        // The main-menu series entered in its middle.
        std::function<void(LayerType popupLayer)> ShowStageOfferAfterPopupClosed;
        std::function<void(LayerType popupLayer)> ShowPiggyBankAfterPopupClosed;
        std::function<void()> TryShowPiggyBankThenGrowthFund;

        static PostRunOfferRules Game();
    };
    static PostRunOfferRules OfferRules;

    // Raised once, when the first end-of-run interstitial has shown.
    static inline ActionSealed<> OnFirstEndGameInterstitialShown;

    // Counts one completed run, lets the shop open by the count, saves, then asks for the interstitial
    // when one is due; the post-run offers follow once it has ended, or at once when none shows. Nothing
    // without player data. allowStageOffer is false after a loss.
    static void RecordCompletedRunAndTryShow(bool allowStageOffer);
    // A repeated interstitial is due: one has shown (lastShownRun at least 1), the interval is above 0
    // and at least that many runs were completed since.
    static bool ShouldShowRepeat(int32_t completedRuns, int32_t lastShownRun, int32_t repeatInterval);
    // Once the screen queue is idle: disarms the deluxe trigger, then opens the first offer that will
    // (the daily remove-ads popup only after an interstitial; the stage offer only when allowed) and
    // queues the chain's next step after its popup. Returns at once.
    static void ShowPostRunOffers(bool afterInterstitial, bool allowStageOffer);

private:
    // Asks for the "ad_inter" interstitial; true when it shows, and the offers then follow exactly once,
    // when it fails to show or closes. Its display is recorded in the save loaded then.
    static bool TryShowInterstitial(bool isFirst, bool allowStageOffer);
};

}  // namespace game
