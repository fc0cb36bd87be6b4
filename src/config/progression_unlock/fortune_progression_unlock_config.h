#pragma once

#include "config/progression_unlock/progression_unlock_target_base.h"
#include "core/fortune_type.h"

namespace game {

// A milestone that opens a fortune wheel; unlocked with its milestone.
class FortuneProgressionUnlockConfig : public ProgressionUnlockTargetBase {
public:
    FortuneType Fortune = FortuneType::Equipment;

    FortuneProgressionUnlockConfig() : ProgressionUnlockTargetBase(ProgressionUnlockTargetType::Fortune) {}

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Fortune", self.Fortune);
    }

    ProgressionUnlockTargetType TargetType() const override { return ProgressionUnlockTargetType::Fortune; }
    bool IsValid() const override { return Fortune != FortuneType::None; }
    // "fortune-" and the number of the wheel.
    std::string LegacyTargetKey() const override;
    std::string DescribeTarget() const override;
    bool IsTargetUnlocked(const ProgressionMilestoneConfig& milestone) const override;
};

}  // namespace game
