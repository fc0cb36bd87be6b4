/*
 * Gives a fortune wheel target its key and description, and leaves its unlock test to the
 * milestone.
 */
#include "config/progression_unlock/fortune_progression_unlock_config.h"

#include "config/progression_unlock/progression_unlock_links.h"
#include "core/fortune_type_name.h"

namespace game {

std::string FortuneProgressionUnlockConfig::LegacyTargetKey() const {
    // Built from the enum's number, so a wheel numbered 2 gives "fortune-2" and renumbering the
    // wheels changes their keys.
    return "fortune-" + std::to_string(static_cast<int32_t>(Fortune));
}

std::string FortuneProgressionUnlockConfig::DescribeTarget() const {
    return "Fortune (" + FortuneTypeName(Fortune) + ")";
}

bool FortuneProgressionUnlockConfig::IsTargetUnlocked(const ProgressionMilestoneConfig& milestone) const {
    return ProgressionUnlockLinks::MilestoneUnlocked(milestone);
}

}  // namespace game
