#pragma once

#include <filesystem>
#include <string>

namespace game::testing {

// The screen rules a drawn frame breaks (frontend/ui_check.h), one "path: rule: detail" line each, from the
// frame's UI report and picture files; empty when it breaks none.
std::string BrokenScreenRules(const std::filesystem::path& report, const std::filesystem::path& picture);

}  // namespace game::testing
