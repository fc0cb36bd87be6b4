#pragma once

namespace game {

// When the growth fund's stage screen opens by itself on the main menu: at most once per campaign stage
// of the player. Main thread only.
class GrowthFundStageRules {
public:
    GrowthFundStageRules() = delete;

    // Counts the screen as shown for the player's current stage (saves when that changes), so it does
    // not open for it.
    static void SkipCurrentStage();
    // Opens the screen when the main menu is on top, the fund is unlocked and has something to take or a
    // next stage to enter, and it has not opened for the current stage; true when it opened.
    static bool TryToShow();
};

}  // namespace game
