#include "run/equipment/equipment_visual_resolver.h"

#include "hero/player_control.h"

namespace game {

void EquipmentVisualResolver::SetPlayerContext(PlayerControl* player) {
    player_ = engine::Ref<PlayerControl>(player);
}

}  // namespace game
