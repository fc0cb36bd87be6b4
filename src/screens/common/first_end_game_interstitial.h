#pragma once

#include "data/data_manager.h"

namespace game {

// The save says the first end-of-run interstitial has shown; false without a save. The remove-ads offers
// on the main menu and in the shop wait for it.
inline bool HasShownFirstEndGameInterstitial() {
    return DataManager::PlayerData && DataManager::PlayerData->HasShownFirstEndGameInterstitial;
}

}  // namespace game
