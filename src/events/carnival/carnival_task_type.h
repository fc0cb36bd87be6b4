/*
 * Numbers the kinds of task by which progress reports find their tasks. LoginDays stands apart:
 * the service advances it from the event's day and refuses reports of it.
 */
#pragma once

#include <cstdint>

namespace game {

// Kinds of carnival task.
enum class CarnivalTaskType : int32_t {
    LoginDays = 0,
    ClearStage = 1,
    KillEnemies = 2,
    SpendEnergy = 3,
    OpenChest = 4,
    UpgradeEquipment = 5,
    MergeEquipment = 6,
    SpendGems = 7,
    QuickPatrol = 8,
    UpgradeHeroStat = 9,
    SummonPet = 10,
    UpgradePet = 11,
    WearSet = 12,
    KillEnemiesMain = 13,
    KillEnemiesChallenge = 14,
    CompleteRun = 15,
    ActivateSet = 16,
    CollectRareEquipment = 17,
    CollectEpicEquipment = 18,
    SlotTotalLevel = 19,
    SlotsAtLevel = 20,
};

}  // namespace game
