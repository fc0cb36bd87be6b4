#pragma once

#include <cstdint>

#include "ui/layers/layer_base.h"

namespace game {

// The equipment tutorial's layer. The screens tell it what the player did through the class-wide
// notifications; with no tutorial under way each does nothing.
class UIHeroEquipmentTutLayer : public LayerBase {
public:
    UIHeroEquipmentTutLayer() : LayerBase(LayerType::HeroEquipmentTutLayer) {}

    // A card of the inventory was pressed (and not taken by another screen).
    static void NotifyEquipmentItemPressed(int64_t /*ownerId*/) {}
};

}  // namespace game
