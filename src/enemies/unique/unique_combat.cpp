/*
 * Tells the unique enemies whether they may act on their own, reading the run's state afresh at
 * each call.
 */
#include "enemies/unique/unique_combat.h"

#include "run/gameplay_manager.h"

namespace game {

bool IsUniqueEnemyCombatRunning() {
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (!manager) return true;
    return manager->CurrentState() == GameplayState::Loop && !manager->IsPlayerDeathSequenceRunning() &&
           manager->TimeMulti() > 0;
}

}  // namespace game
