// The input is a manifest's text as served. Reading it must never crash, however deep or malformed, and a
// manifest it accepts must write back to JSON that reads back equal.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "config/remote_data/remote_versions_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<game::RemoteVersionsData> manifest;
    try {
        manifest = game::ReadManifestText(text);
    } catch (const std::exception&) {
        return 0;  // not JSON or a member of the wrong kind: the manager takes it as a wrong layout
    }
    if (!manifest) return 0;
    if (game::ParseRemoteVersions(game::ToJson(*manifest)) != manifest) __builtin_trap();
    return 0;
}
