#pragma once

namespace game {

struct PlayerData;

// Mends a loaded record's pet state in place: creates what is missing, clamps counters, merges duplicate
// pet records, migrates the owned pets of the older layout once and empties slots that hold no owned pet.
// Never rejects a save and neither saves nor notifies.
class PetStateRepair {
public:
    PetStateRepair() = delete;

    static constexpr size_t kCompletedOperationLimit = 256;
    static constexpr int kLevelCeiling = 100;

    static void Repair(PlayerData& record);
};

}  // namespace game
