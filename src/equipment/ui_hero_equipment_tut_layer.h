#pragma once

#include <cstdint>

#include "engine/ui/rect_transform.h"
#include "ui/layers/layer_base.h"

namespace game {

class UIHeroEquipmentLayer;

// The equipment tutorial's layer. The screens tell it what the player did through the class-wide
// notifications; with no tutorial under way each does nothing.
class UIHeroEquipmentTutLayer : public LayerBase {
public:
    UIHeroEquipmentTutLayer() : LayerBase(LayerType::HeroEquipmentTutLayer) {}

    // The navigation bar's equipment tab was pressed.
    static void NotifyEquipmentNavPressed() {}
    // The equipment screen was shown (each show).
    static void NotifyHeroEquipmentLayerOpened(UIHeroEquipmentLayer* /*layer*/) {}
    // A card of the inventory was pressed (and not taken by another screen).
    static void NotifyEquipmentItemPressed(int64_t /*ownerId*/) {}
    // The info popup showed an item; its equip button, none when unset.
    static void NotifyEquipmentInfoOpened(engine::RectTransform* /*equipButton*/, int64_t /*ownerId*/) {}
    // The info popup's equip button was pressed on an item not worn.
    static void NotifyEquipButtonPressed() {}
    // An equip from the info popup was committed.
    static void NotifyItemEquipped() {}
};

}  // namespace game
