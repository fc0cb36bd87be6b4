#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"

namespace game {

class PlayerControl;

// The equipment visuals on a hero, a component of the hero's template. It is bound to its hero at every
// Init of the hero; the equipped items' models join through this binding. Main thread only.
class EquipmentVisualResolver : public engine::Behaviour {
public:
    void SetPlayerContext(PlayerControl* player);
    PlayerControl* Player() const { return player_.Get(); }

private:
    engine::Ref<PlayerControl> player_;
};

}  // namespace game
