#pragma once

#include <ostream>
#include <string>

namespace game {

// Development builds: makes the settings screens' version labels count taps for the development tool, starts
// the testers' keys (EditorShotCut) and the stage spawn debug tracker's recording.
void InstallDevelopmentTool();

// Development: opens the editor on that tab (--dev-tool TAB); false, with the reason told, for an unknown tab
// or without a save record.
bool OpenDevelopmentToolTab(const std::string& tab, std::ostream& out);
// Whether the tool's tabs hold that name.
bool IsDevelopmentToolTab(const std::string& tab);

}  // namespace game
