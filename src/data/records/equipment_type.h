/*
 * Numbers the equipment types and maps each one to its name, in a function that can also run at
 * compile time.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class EquipmentType : int32_t {
    HeadArmor = 0,
    BodyArmor = 1,
    HandArmor = 2,
    Boots = 3,
    Ring = 4,
    Amulet = 5
};

// The member's name ("HeadArmor", ...); "Unknown" for another value.
constexpr std::string_view EquipmentTypeName(EquipmentType type) {
    // There is no default label, so compilers that check enum switches can point out a missing
    // enumerator; a cast value such as 6 matches no case and reaches the final return.
    switch (type) {
        case EquipmentType::HeadArmor:
            return "HeadArmor";
        case EquipmentType::BodyArmor:
            return "BodyArmor";
        case EquipmentType::HandArmor:
            return "HandArmor";
        case EquipmentType::Boots:
            return "Boots";
        case EquipmentType::Ring:
            return "Ring";
        case EquipmentType::Amulet:
            return "Amulet";
    }
    return "Unknown";
}

}  // namespace game
