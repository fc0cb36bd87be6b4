#include "roguelike/roguelike_config_so.h"

namespace game {

float RoguelikeRarityWeights::GetWeight(RarityType rarity) const {
    switch (rarity) {
        case RarityType::Common:
            return Common;
        case RarityType::UnCommon:
            return UnCommon;
        case RarityType::Rare:
            return Rare;
        case RarityType::Epic:
            return Epic;
        case RarityType::Legendary:
            return Legendary;
        default:
            return 0;
    }
}

}  // namespace game
