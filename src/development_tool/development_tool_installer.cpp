#include "development_tool/development_tool_installer.h"

#include <algorithm>

#include "data/data_manager.h"
#include "development_tool/debug_console_options.h"
#include "development_tool/development_tool_controller.h"
#include "development_tool/editor_shot_cut.h"
#include "devtools/version_tap_hook.h"
#include "engine/host.h"
#include "run/debug/stage_spawn_debug_tracker.h"

namespace game {

void InstallDevelopmentTool() {
    VersionTapHook::Install(&DevelopmentToolController::BindVersionTap);
    // The testers' keys listen from the start on; the listener survives every scene change.
    if (engine::Host::Current() != nullptr) EditorShotCut::Init();
    DebugConsoleOptions::Register();
    // The Spawn tab follows the stages' spawning from the next wave list on.
    StageSpawnDebugTracker::SetRecording(true);
}

bool IsDevelopmentToolTab(const std::string& tab) {
    return std::ranges::find(DevelopmentToolController::TabNames(), tab) !=
           DevelopmentToolController::TabNames().end();
}

bool OpenDevelopmentToolTab(const std::string& tab, std::ostream& out) {
    if (!IsDevelopmentToolTab(tab)) {
        out << "dev-tool: no tab " << tab << "\n";
        return false;
    }
    if (!DataManager::PlayerData) {
        out << "dev-tool: no save record loaded\n";
        return false;
    }
    DevelopmentToolController* tool = DevelopmentToolController::Create();
    tool->ShowEditor();
    tool->SelectTab(tab);
    out << "dev-tool: " << tab << " tab shown\n";
    return true;
}

}  // namespace game
