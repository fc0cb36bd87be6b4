/*
 * Turns a scene value into its text name; a value outside the enum becomes its decimal number, so
 * 7 gives "7".
 */
#include "core/scene/scene_name.h"

namespace game {

std::string SceneNameText(SCENE_NAME scene) {
    switch (scene) {
        case SCENE_NAME::S_Loading:
            return "S_Loading";
        case SCENE_NAME::S_Main:
            return "S_Main";
        case SCENE_NAME::S_GamePlay:
            return "S_GamePlay";
    }
    return std::to_string(static_cast<int32_t>(scene));
}

}  // namespace game
