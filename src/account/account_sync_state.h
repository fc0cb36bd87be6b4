#pragma once

#include <optional>

namespace game {

// The class-wide state of AccountSyncFlow, shared by its sources. Main thread only.
struct AccountSyncState {
    bool choicePending = false;
    bool choicePopupShown = false;
    // The player resolved a choice since the process started: a later choice comes back when dismissed.
    bool choiceMadeThisRun = false;
    int choiceVersion = 0;
    // Real time since start-up of the last sync mark; none at start and after a reset.
    std::optional<double> lastInSyncTime;
    bool uploadInProgress = false;
    int uploadCount = 0;
    // Moves at every upload start, upload end and reset: a conflict check drops an answer that crossed one.
    int uploadSequence = 0;
    bool unlinkInProgress = false;
    // While an unlink runs: the server refused this device's upload or holds another save.
    bool serverRefusedDuringUnlink = false;
    // While an unlink runs: an account upload ended with a 2xx status.
    bool uploadConfirmedDuringUnlink = false;

    static AccountSyncState& Get();
    // The game's reload runs (AccountSyncLinks).
    static bool GameReloading();
    static void StartGameReload();
};

}  // namespace game
