#pragma once

#include <cstdint>

namespace game {

// The kinds of run. The numbers are stored and sent in analytics; 1 is not used.
enum class RunModeType : int32_t {
    Campaign = 0,
    EnergyChallenge = 2,
    EquipmentChallenge = 3,
    PetChallenge = 4
};

}  // namespace game
