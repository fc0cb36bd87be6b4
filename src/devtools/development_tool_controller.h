#pragma once

namespace game {

// Switches of the development tool.
class DevelopmentToolController {
public:
    DevelopmentToolController() = delete;

    // Treats forced ads as removed.
    static inline bool IsRemoveAdsEnabledForDevelopment = false;
};

}  // namespace game
