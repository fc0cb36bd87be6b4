#pragma once

#include <string>

#include "core/layer_type.h"

namespace game {

struct ProgressionMilestoneConfig;

// What unlocks a locked screen, as the feature-locked notice tells it.
class FeatureUnlockCondition {
public:
    FeatureUnlockCondition() = delete;

    // The progression bar's layer milestone of the screen: the first with a description, else the first;
    // none without a configuration or a milestone.
    static const ProgressionMilestoneConfig* FindMilestone(LayerType targetLayerType);
    // In the current language: for the shop its completed runs; otherwise the milestone's share of its
    // stage's waves (below 100 %), or the stage after it. Empty without a milestone, its stage, waves or
    // its named wave.
    static std::string Describe(LayerType targetLayerType);
};

}  // namespace game
