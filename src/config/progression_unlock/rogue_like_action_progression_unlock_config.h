/*
 * Describes a milestone target made of one or more rewarded-action flags. It keeps the base
 * class's defaults for the save hooks and the legacy set-up, so the legacy layer and slot do not
 * affect Actions.
 */
#pragma once

#include "config/progression_unlock/progression_unlock_target_base.h"
#include "config/progression_unlock/unlock_flags.h"

namespace game {

// A milestone that unlocks rewarded actions of the level-up offers; unlocked with its milestone.
class RogueLikeActionProgressionUnlockConfig : public ProgressionUnlockTargetBase {
public:
    // Starting from All makes a newly built target valid before it is configured.
    RogueLikeRewardedAction Actions = RogueLikeRewardedAction::All;

    RogueLikeActionProgressionUnlockConfig()
        : ProgressionUnlockTargetBase(ProgressionUnlockTargetType::RogueLikeAction) {}

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Actions", self.Actions);
    }

    ProgressionUnlockTargetType TargetType() const override {
        return ProgressionUnlockTargetType::RogueLikeAction;
    }
    bool IsValid() const override { return Actions != RogueLikeRewardedAction::None; }
    // "roguelike-action-" and the number of Actions.
    std::string LegacyTargetKey() const override;
    std::string DescribeTarget() const override;
    bool IsTargetUnlocked(const ProgressionMilestoneConfig& milestone) const override;
    // All the asked flags must be present: Reroll (1) within All (3) is true, All within Reroll is
    // false, and None is false.
    bool Includes(RogueLikeRewardedAction action) const { return IncludesFlags(Actions, action); }
};

}  // namespace game
