#pragma once

#include <cstdint>
#include <string>

namespace game {

// The game's scenes. A scene's name is the enumerator's name.
enum class SCENE_NAME : int32_t {
    S_Loading = 0,
    S_Main = 1,
    S_GamePlay = 2,
};

std::string SceneNameText(SCENE_NAME scene);

}  // namespace game
