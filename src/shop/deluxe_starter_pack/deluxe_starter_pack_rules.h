#pragma once

#include <cstdint>

#include "core/bottom_bar_tab_type.h"
#include "engine/tasks/task.h"

namespace game {

// When the deluxe starter pack's popup opens by itself: the sales popup at most once per run of the app
// after launch and at most once in the player's life on a return from the hero tab to home, and only
// until either has set the save's shown flag; the claim popup on the main menu when today's day is
// claimable. The pending trigger and the launch flag live for the process. Main thread only.
class DeluxeStarterPackRules {
public:
    DeluxeStarterPackRules() = delete;

    enum class Trigger : int32_t { None = 0, AppLaunch = 1, HeroReturn = 2 };

    // Dispose, then follow the bottom bar's tab changes.
    static void Init();
    // Stops following them and forgets the last tab; the pending trigger and launch flag stay.
    static void Dispose();

    // The trigger the next TryToShow() uses.
    static void Arm(Trigger trigger);
    // Takes the pending trigger (leaving None) and tries the sales popup with it.
    static bool TryToShow();
    // Queues the sales popup when the trigger allows it, the main menu is on top and the pack is on offer;
    // marks the save's shown flag. True when queued.
    static bool TryToShow(Trigger trigger);
    // Unlocked, configured and not purchased.
    static bool CanOffer();
    // On the main menu with today's day claimable: shows the popup and completes, true, once its group has
    // closed; false at once otherwise, or once the popup could not show.
    static engine::Task<bool> TryShowClaimableAsync();

    // Listener of the bottom bar; the active flag is not used.
    static void OnBottomBarTabChanged(BottomBarTabType tab, bool active);
    // Waits for the screen queue to go idle, then tries the sales popup for the hero return.
    static engine::Task<> ShowOnHeroReturnAsync();

private:
    friend struct DeluxeStarterPackRulesReset;

    static inline Trigger pendingTrigger_ = Trigger::None;
    static inline bool shownForLaunch_ = false;
    static inline BottomBarTabType lastTab_ = BottomBarTabType::None;
};

}  // namespace game
