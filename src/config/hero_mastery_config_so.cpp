/*
 * Finds a mastery step by scanning the list; the returned pointer stays owned by the table.
 */
#include "config/hero_mastery_config_so.h"

namespace game {

const HeroMasteryLevelConfig* HeroMasteryConfigSO::TryGetLevel(int32_t masteryLevel) const {
    for (const std::shared_ptr<HeroMasteryLevelConfig>& level : MasteryLevels) {
        if (level && level->MasterLevel == masteryLevel) return level.get();
    }
    return nullptr;
}

}  // namespace game
