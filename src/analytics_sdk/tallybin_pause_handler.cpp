/*
 * Feeds both callbacks into one tracker method, negating focus first, so one change may arrive
 * there twice.
 */
#include "analytics_sdk/tallybin_pause_handler.h"

#include "analytics_sdk/tallybin_tracker.h"

namespace game {

void TallybinPauseHandler::OnApplicationPause(bool paused) {
    TallybinTracker::HandleApplicationPause(paused);
}

void TallybinPauseHandler::OnApplicationFocus(bool focused) {
    TallybinTracker::HandleApplicationPause(!focused);
}

}  // namespace game
