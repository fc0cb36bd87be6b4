#pragma once

#include <string>

namespace game {

// A build's store version: its name and its build code.
struct VersionDataSO {
    std::string BundleVersion;
    int BundleVersionCode = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("BundleVersion", self.BundleVersion);
        v.Member("BundleVersionCode", self.BundleVersionCode);
    }
};

}  // namespace game
