#pragma once

#include <string>

#include "events/carnival/challenge_type.h"

namespace game {

// The type's name in lower case ("energy", "equipment", "pet"; "none"), as analytics and reward sources
// spell it.
inline std::string ChallengeTypeName(ChallengeType type) {
    switch (type) {
        case ChallengeType::Energy:
            return "energy";
        case ChallengeType::Equipment:
            return "equipment";
        case ChallengeType::Pet:
            return "pet";
        case ChallengeType::None:
            break;
    }
    return "none";
}

}  // namespace game
