/*
 * Resolves the endpoint from the settings first, then lets a non-blank environment variable
 * replace its root and everything derived from that root.
 */
#include "config/remote_data/remote_run_endpoint.h"

#include <cstdlib>

#include "config/remote_data/text_trim.h"

namespace game {

RemoteDataEndpoint::Resolved ResolveRunEndpoint(const RemoteDataSettingsSO& settings) {
    RemoteDataEndpoint::Resolved resolved = RemoteDataEndpoint::Resolve(&settings);
    const char* root = std::getenv(kRemoteDataRootVariable);
    if (root == nullptr || IsBlank(root)) return resolved;
    resolved.IsOverride = true;
    resolved.Root = RemoteDataEndpoint::NormalizeRoot(root);
    // Cleared before the root is checked, so a root that does not normalise leaves no location
    // from the settings behind.
    resolved.Location.reset();
    resolved.IsLocal = false;
    if (!resolved.Root || resolved.Root->empty()) return resolved;
    resolved.Location =
        resolved.VersionPath.empty() ? *resolved.Root : *resolved.Root + resolved.VersionPath + "/";
    resolved.IsLocal = StartsWithIgnoringCase(*resolved.Root, "file:");
    return resolved;
}

}  // namespace game
