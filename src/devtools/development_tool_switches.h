#pragma once

namespace game {

// Switches the game reads for the development tool; a release build has no tool, so they stay false.
class DevelopmentToolSwitches {
public:
    DevelopmentToolSwitches() = delete;

    // Treats forced ads as removed.
    static inline bool IsRemoveAdsEnabledForDevelopment = false;
};

}  // namespace game
