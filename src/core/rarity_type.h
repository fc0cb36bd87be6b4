#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class RarityType : int32_t { Common = 0, UnCommon = 1, Rare = 2, Epic = 3, Legendary = 4, Mythic = 5 };

// The member's name ("Common", ...); "Unknown" for another value.
constexpr std::string_view RarityTypeName(RarityType rarity) {
    switch (rarity) {
        case RarityType::Common:
            return "Common";
        case RarityType::UnCommon:
            return "UnCommon";
        case RarityType::Rare:
            return "Rare";
        case RarityType::Epic:
            return "Epic";
        case RarityType::Legendary:
            return "Legendary";
        case RarityType::Mythic:
            return "Mythic";
    }
    return "Unknown";
}

}  // namespace game
