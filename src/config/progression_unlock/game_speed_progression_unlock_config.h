/*
 * Ties a milestone to a set of game-speed flags. The set feeds the validity check, the key, the
 * description and Includes, while the unlock test looks at the milestone.
 */
#pragma once

#include "config/progression_unlock/progression_unlock_target_base.h"
#include "config/progression_unlock/unlock_flags.h"

namespace game {

// A milestone that unlocks game-speed options; unlocked with its milestone.
class GameSpeedProgressionUnlockConfig : public ProgressionUnlockTargetBase {
public:
    // Starts as All, so a target left at its default is valid.
    GameSpeedOption Speeds = GameSpeedOption::All;

    GameSpeedProgressionUnlockConfig()
        : ProgressionUnlockTargetBase(ProgressionUnlockTargetType::GameSpeed) {}

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Speeds", self.Speeds);
    }

    // Has to name the same type as the constructor hands to the base.
    ProgressionUnlockTargetType TargetType() const override { return ProgressionUnlockTargetType::GameSpeed; }
    bool IsValid() const override { return Speeds != GameSpeedOption::None; }
    // "game-speed-" and the number of Speeds.
    std::string LegacyTargetKey() const override;
    std::string DescribeTarget() const override;
    bool IsTargetUnlocked(const ProgressionMilestoneConfig& milestone) const override;
    bool Includes(GameSpeedOption speed) const { return IncludesFlags(Speeds, speed); }
};

}  // namespace game
