#pragma once

#include "core/object_action_manager.h"

namespace engine {
class RectTransform;
}

namespace game {

// The reward flight requests: keyed by the RewardType value, each carrying the rectangle a flight starts
// from. Fly effects listen; screens that grant rewards bind.
using RewardFlightChannel = ObjectActionManager<engine::RectTransform*>;

}  // namespace game
