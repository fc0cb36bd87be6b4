#pragma once

#include <filesystem>
#include <ostream>

namespace app {

// Development: one line on the SDK state the data folder holds ("sdk state: slot A generation 3 session 3
// first_open sent country __ properties 2", or "sdk state: none"), read without writing anything. The
// pseudo id and the properties' values are never printed.
void ReportSdkState(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace app
