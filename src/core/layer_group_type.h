#pragma once

#include <cstdint>

namespace game {

// How a group of screens treats the screens already shown.
enum class LayerGroupType : int32_t {
    None = -1,
    Custom = 0,
    Root = 1,
    FullScreen = 2,
    Popup = 3,
    Notify = 4,
    Fixed = 5,
};

}  // namespace game
