#pragma once

#include <string>

namespace game {

// A build's store version: its name and its build code.
struct VersionDataSO {
    std::string BundleVersion;
    int BundleVersionCode = 0;
};

}  // namespace game
