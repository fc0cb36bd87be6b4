#pragma once

#include <functional>

#include "core/layer_type.h"
#include "engine/tasks/task.h"

namespace game {

// The offers and reward popups that open by themselves on arriving at the main menu, one after another:
// card-pass daily rewards, deluxe starter pack claim, starter pack, stage offer, piggy bank, growth fund,
// deluxe starter pack offer, fortune quest rewards, the Lucky Spin banner. Each popup opens once the one
// before it has closed (a popup that could not open counts as closed) and the screen queue is idle; a rule
// that declines passes on at once. Every operation returns at once; the series runs on the main loop. Main
// thread only.
class MainMenuOfferRules {
public:
    MainMenuOfferRules() = delete;

    // The features' own rules the series asks; each true answer means its popup is queued (or, for the
    // two claims, was shown and has closed). An empty rule declines. They start as the game's rules and
    // are set back to them at every boot.
    struct FeatureRules {
        std::function<void()> SkipGrowthFundStage;
        // The deluxe starter pack's pending trigger: the app launch, or none.
        std::function<void(bool isAppLaunch)> ArmDeluxe;
        std::function<engine::Task<bool>()> ClaimCardPassDailyRewards;
        std::function<engine::Task<bool>()> ShowDeluxeClaimable;
        // Given isAppLaunch.
        std::function<bool(bool requireShownBefore)> ShowStarterPack;
        std::function<bool()> ShowStageOffer;
        std::function<bool()> ShowPiggyBank;
        std::function<bool()> ShowGrowthFund;
        std::function<bool()> ShowDeluxe;
        // The running fortune's banner, once a local day.
        std::function<bool()> ShowFortuneBanner;
        // Last of all: the Lucky Spin banner, at most once a local day; the screens' set-up links it (empty
        // in Game()).
        std::function<bool()> ShowLuckySpinBanner;

        static FeatureRules Game();
    };
    static FeatureRules Rules;

    // The whole series, without waiting for it; isAppLaunch is true at start-up, false on a return.
    static void TryToShowWhenMainMenuReady(bool isAppLaunch);
    // Each waits for a group listing popupLayer to close (or fail to open), then goes on with its step.
    // Arming again before that replaces the awaited layer.
    static void ShowStageOfferAfterPopupClosed(LayerType popupLayer);
    static void ShowPiggyBankAfterPopupClosed(LayerType popupLayer);
    static void ShowGrowthFundAfterPopupClosed(LayerType popupLayer);
    static void ShowDeluxeAfterPopupClosed(LayerType popupLayer);
    static void ShowFortuneQuestRewardsAfterPopupClosed(LayerType popupLayer);
    // The steps from the piggy bank, the growth fund and the deluxe starter pack offer on, at once.
    static void TryShowPiggyBankThenGrowthFund();
    static void TryShowGrowthFundThenDeluxe();
    static void TryShowDeluxeThenFortune();
    // The steps after the deluxe starter pack offer: the fortune quest rewards, the running fortune's banner,
    // then the Lucky Spin banner (each once a local day; a banner still open keeps the next for a later
    // start).
    static engine::Task<void> ShowLastStepsAsync();
    // Once the queue is idle.
    static engine::Task<void> ClaimFortuneQuestRewardsAsync();
    // With the menu on top once the queue is idle.
    static engine::Task<void> ShowFortuneBannerAsync();
    // A frame after the menu arrived, with the menu on top once the queue is idle.
    static engine::Task<void> ShowLuckySpinBannerAsync();

    // Waits until the layer manager shows nothing queued; false when there is none (or it went).
    static engine::Task<bool> WaitForLayerQueue();
    // With the main menu on top: the card passes' due daily rewards; true when granted and their popup
    // has closed.
    static engine::Task<bool> TryClaimCardPassDailyRewards();
};

}  // namespace game
