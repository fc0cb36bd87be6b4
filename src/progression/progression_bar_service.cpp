#include "progression/progression_bar_service.h"

#include "data/data_manager.h"

namespace game {

void ProgressionBarService::ResetHighScoreForNewStage() {
    if (DataManager::PlayerData) DataManager::PlayerData->EnemyKillHighScore = 0;
}

}  // namespace game
