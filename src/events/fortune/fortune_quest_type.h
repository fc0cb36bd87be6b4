#pragma once

#include <cstdint>

namespace game {

// What a fortune quest asks of the player. The numbers are stored in configuration and never change.
enum class FortuneQuestType : int32_t {
    None = 0,
    KillEnemies = 1,
    CompleteStage = 2,
    OpenEquipmentChest = 3,
    UpgradeEquipment = 4,
    MergeEquipment = 5,
    SpendEnergy = 6,
    CompleteRun = 7,
    OpenEgg = 8,
    KillEnemiesMain = 9,
    KillEnemiesChallenge = 10,
};

}  // namespace game
