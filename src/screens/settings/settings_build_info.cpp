/*
 * Holds the build's settings content and version for the whole program. Install replaces both, and
 * the getters hand out references to whatever is held at that moment.
 */
#include "screens/settings/settings_build_info.h"

#include <fmt/format.h>

#include <utility>

namespace game {
namespace {

struct InstalledSettingsBuildInfo {
    std::shared_ptr<const SettingsContentSO> content = std::make_shared<SettingsContentSO>();
    std::shared_ptr<const VersionDataSO> version = std::make_shared<VersionDataSO>();
};

// The holder is created at the first call, so it is ready even for a caller that runs during
// static initialization.
InstalledSettingsBuildInfo& InstalledBuildInfo() {
    static InstalledSettingsBuildInfo installed;
    return installed;
}

}  // namespace

// A null argument is replaced by an empty object, so neither pointer is ever null and the getters
// can dereference without a test.
void SettingsBuildInfo::Install(std::shared_ptr<const SettingsContentSO> content,
                                std::shared_ptr<const VersionDataSO> version) {
    InstalledBuildInfo().content = content ? std::move(content) : std::make_shared<SettingsContentSO>();
    InstalledBuildInfo().version = version ? std::move(version) : std::make_shared<VersionDataSO>();
}

// The reference is not an owner: a later Install may free the object behind it, so fetch it anew
// instead of keeping it.
const SettingsContentSO& SettingsBuildInfo::Content() {
    return *InstalledBuildInfo().content;
}

const VersionDataSO& SettingsBuildInfo::Version() {
    return *InstalledBuildInfo().version;
}

// Version "1.2.0" with code 34 gives "1.2.0 (34)".
std::string SettingsBuildInfo::VersionText() {
    return fmt::format("{} ({})", Version().BundleVersion, Version().BundleVersionCode);
}

}  // namespace game
