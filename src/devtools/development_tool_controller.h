#pragma once

#include "engine/object.h"

namespace engine {
class Text;
}

namespace game {

// Switches of the development tool.
class DevelopmentToolController {
public:
    DevelopmentToolController() = delete;

    // Treats forced ads as removed.
    static inline bool IsRemoveAdsEnabledForDevelopment = false;

    // The settings' version text, where the development tool counts its taps; the last one bound wins.
    static void BindVersionTap(engine::Text* versionText);
    static engine::Text* VersionTapText() { return versionTapText_.Get(); }

    // Forgets the bound text; the switches stay as the command line set them.
    static void ResetOnPlay();

private:
    static inline engine::Ref<engine::Text> versionTapText_;
};

}  // namespace game
