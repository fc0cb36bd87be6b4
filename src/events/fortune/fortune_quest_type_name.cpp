/*
 * Spells a quest type as its enumerator's name, falling back to digits.
 */
#include "events/fortune/fortune_quest_type_name.h"

#include <cstdint>

namespace game {

std::string FortuneQuestTypeName(FortuneQuestType type) {
    // There is no default case, so a compiler that checks enum switches can point out a new
    // enumerator without a name here.
    switch (type) {
        case FortuneQuestType::None:
            return "None";
        case FortuneQuestType::KillEnemies:
            return "KillEnemies";
        case FortuneQuestType::CompleteStage:
            return "CompleteStage";
        case FortuneQuestType::OpenEquipmentChest:
            return "OpenEquipmentChest";
        case FortuneQuestType::UpgradeEquipment:
            return "UpgradeEquipment";
        case FortuneQuestType::MergeEquipment:
            return "MergeEquipment";
        case FortuneQuestType::SpendEnergy:
            return "SpendEnergy";
        case FortuneQuestType::CompleteRun:
            return "CompleteRun";
        case FortuneQuestType::OpenEgg:
            return "OpenEgg";
        case FortuneQuestType::KillEnemiesMain:
            return "KillEnemiesMain";
        case FortuneQuestType::KillEnemiesChallenge:
            return "KillEnemiesChallenge";
    }
    // The enum has a fixed int32_t base, so it can hold a number that no enumerator has; 42
    // becomes "42".
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace game
