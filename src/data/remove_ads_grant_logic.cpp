/*
 * Marks ads as removed in two places; the preference is written even when no player record is
 * loaded.
 */
#include "data/remove_ads_grant_logic.h"

#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"

namespace game {

void RemoveAdsGrantLogic::Grant(const RewardItem&, RewardGrantContext&) {
    if (DataManager::PlayerData) DataManager::PlayerData->RemoveImperativeAds = true;
    engine::PlayerPrefs::SetInt(DataManager::RemoveAdsKey, 1);
}

}  // namespace game
