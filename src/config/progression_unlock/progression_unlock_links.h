#pragma once

#include <functional>

#include "core/layer_type.h"
#include "events/carnival/challenge_type.h"

namespace game {

struct ProgressionMilestoneConfig;

// What the unlock targets ask of the progression bar and the trackers above configuration. The game's
// set-up fills the slots once; while one is empty nothing counts as unlocked and nothing is told.
struct ProgressionUnlockLinks {
    std::function<bool(const ProgressionMilestoneConfig&)> IsMilestoneUnlocked;
    std::function<bool(LayerType)> IsLayerUnlocked;
    std::function<bool(int)> IsPetSlotUnlocked;
    std::function<void(ChallengeType)> ChallengeUnlocked;

    static ProgressionUnlockLinks& Get();
    static bool MilestoneUnlocked(const ProgressionMilestoneConfig& milestone);
};

}  // namespace game
