/*
 * Keeps the version text the tool reads, and registers the static reset that forgets it.
 */
#include "devtools/development_tool_controller.h"

#include "engine/platform/static_resets.h"
#include "engine/ui/text.h"

namespace game {
namespace {

const engine::StaticResetRegistration kDevelopmentToolControllerReset{
    "DevelopmentToolController", &DevelopmentToolController::ResetOnPlay};

}  // namespace

// A null text leaves the earlier binding in place instead of clearing it.
void DevelopmentToolController::BindVersionTap(engine::Text* versionText) {
    if (versionText != nullptr) versionTapText_ = versionText;
}

void DevelopmentToolController::ResetOnPlay() {
    versionTapText_ = nullptr;
}

}  // namespace game
