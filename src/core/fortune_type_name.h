#pragma once

#include <cstdint>
#include <string>

#include "core/fortune_type.h"

namespace game {

// The member's name ("None", "Equipment", "Pet"); a value without a member reads as its number.
inline std::string FortuneTypeName(FortuneType type) {
    switch (type) {
        case FortuneType::None:
            return "None";
        case FortuneType::Equipment:
            return "Equipment";
        case FortuneType::Pet:
            return "Pet";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace game
