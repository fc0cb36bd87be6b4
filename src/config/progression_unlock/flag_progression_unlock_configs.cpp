/*
 * Gives the game-speed and roguelike-action targets their keys, their descriptions and their
 * unlock test. Both hold a set of flags, and both leave the unlock test to their milestone.
 */
#include "config/progression_unlock/game_speed_progression_unlock_config.h"
#include "config/progression_unlock/progression_unlock_links.h"
#include "config/progression_unlock/rogue_like_action_progression_unlock_config.h"

namespace game {

std::string GameSpeedProgressionUnlockConfig::LegacyTargetKey() const {
    // The number is that of the whole set: flags worth 1 and 2 together give "game-speed-3".
    // Renumbering a flag therefore changes the key.
    return "game-speed-" + std::to_string(static_cast<int32_t>(Speeds));
}

std::string GameSpeedProgressionUnlockConfig::DescribeTarget() const {
    return "GameSpeed (" + FlagName(Speeds) + ")";
}

bool GameSpeedProgressionUnlockConfig::IsTargetUnlocked(const ProgressionMilestoneConfig& milestone) const {
    // The milestone alone decides; the flags play no part.
    return ProgressionUnlockLinks::MilestoneUnlocked(milestone);
}

std::string RogueLikeActionProgressionUnlockConfig::LegacyTargetKey() const {
    return "roguelike-action-" + std::to_string(static_cast<int32_t>(Actions));
}

std::string RogueLikeActionProgressionUnlockConfig::DescribeTarget() const {
    return "RogueLikeAction (" + FlagName(Actions) + ")";
}

bool RogueLikeActionProgressionUnlockConfig::IsTargetUnlocked(
    const ProgressionMilestoneConfig& milestone) const {
    return ProgressionUnlockLinks::MilestoneUnlocked(milestone);
}

}  // namespace game
