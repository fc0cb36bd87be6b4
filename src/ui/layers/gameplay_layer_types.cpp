/*
 * Classifies layer types by a fixed list; a type not listed, including a newly added one, counts
 * as outside a run.
 */
#include "ui/layers/gameplay_layer_types.h"

namespace game {

bool GameplayLayerTypes::Contains(LayerType layerType) {
    switch (layerType) {
        case LayerType::GamePlayLayer:
        case LayerType::EnergyChallengeLayer:
        case LayerType::EquipmentChallengeLayer:
        case LayerType::PetChallengeLayer:
            return true;
        default:
            return false;
    }
}

}  // namespace game
