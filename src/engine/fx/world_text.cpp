/*
 * Decides whether a world text shows and keeps the shared list of enabled texts, which OnEnable
 * and OnDisable maintain.
 */
#include "engine/fx/world_text.h"

#include "engine/platform/static_resets.h"

namespace engine {
namespace {

std::vector<const WorldText*>& LiveTexts() {
    static std::vector<const WorldText*> texts;
    return texts;
}

const StaticResetRegistration kWorldTextReset{"WorldText", [] { LiveTexts().clear(); }};

}  // namespace

bool WorldText::IsDrawn() const {
    return isActiveAndEnabled() && (!text_.empty() || (iconVisible_ && !iconSprite_.empty())) &&
           color_.a > 0.0f;
}

const std::vector<const WorldText*>& WorldText::live() {
    return LiveTexts();
}

void WorldText::OnEnable() {
    LiveTexts().push_back(this);
}

void WorldText::OnDisable() {
    // Erasing keeps the others in order; a text enabled again goes to the end.
    std::erase(LiveTexts(), this);
}

}  // namespace engine
