/*
 * Marks the manager's object on Start to survive scene loads.
 */
#include "core/shell/game_manager.h"

#include "engine/scene/scene_manager.h"

namespace game {

void GameManager::Start() {
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

}  // namespace game
