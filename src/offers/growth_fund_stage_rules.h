#pragma once

namespace game {

// When the growth fund's stage popup opens by itself on the main menu: once per level of the player.
// Main thread only.
class GrowthFundStageRules {
public:
    GrowthFundStageRules() = delete;

    // Counts the popup as shown for the player's current level (saves when that changes), so it does
    // not open for it.
    static void SkipCurrentStage();
    // Opens the popup when the main menu is on top and the fund has something for a level it was not
    // shown for; true when it opened.
    static bool TryToShow();
};

}  // namespace game
