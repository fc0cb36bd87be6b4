#include "services/end_game_interstitial_rules.h"

#include <limits>

#include "data/data_manager.h"

namespace game {

void EndGameInterstitialRules::RecordCompletedRunAndTryShow(bool /*allowStageOffer*/) {
    if (!DataManager::PlayerData) return;
    int32_t& runs = DataManager::PlayerData->CompletedRunCount;
    if (runs < std::numeric_limits<int32_t>::max()) ++runs;
    DataManager::SavePlayerData().Forget();
}

}  // namespace game
