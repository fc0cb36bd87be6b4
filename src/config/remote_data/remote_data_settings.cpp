/*
 * Loads the remote data settings and builds the version folder's path from them. Load reads the
 * file and passes its text to FromJson, which turns a parse or type error into a logged warning
 * and no value. GetPlatformFolder supplies a platform name that callers can pass to
 * BuildVersionPath, on which BuildSubPath rests.
 */
#include "config/remote_data/remote_data_settings.h"

#include <nlohmann/json.hpp>

#include "config/remote_data/app_identity.h"
#include "config/remote_data/text_trim.h"
#include "engine/json/field_reader.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"

namespace game {

std::optional<RemoteDataSettingsSO> RemoteDataSettingsSO::FromJson(std::string_view json) {
    try {
        return engine::json::ReadDocument<RemoteDataSettingsSO>(nlohmann::json::parse(json));
    } catch (const std::exception& failure) {
        engine::Log::Warning("{}: unreadable settings: {}", ResourceName, failure.what());
        return std::nullopt;
    }
}

std::optional<RemoteDataSettingsSO> RemoteDataSettingsSO::Load(const std::filesystem::path& contentFolder) {
    const auto text =
        engine::PersistentFiles::ReadText(contentFolder / (std::string(ResourceName) + ".json"));
    if (!text) return std::nullopt;
    return FromJson(*text);
}

std::string RemoteDataSettingsSO::GetPlatformFolder() const {
    switch (AppIdentity::Platform()) {
        case AppPlatform::IPhone:
            return "ios";
        case AppPlatform::Android:
            return "android";
        case AppPlatform::Desktop:
            break;
    }
    // Reached on the desktop, where the folder comes from the settings; blank falls back to
    // "android".
    if (IsBlank(EditorPlatformFolder)) return "android";
    return std::string(TrimWhiteSpace(EditorPlatformFolder));
}

std::string RemoteDataSettingsSO::BuildVersionPath(std::string_view appVersion,
                                                   std::string_view platformFolder) const {
    // A blank template means no version folder, and BuildSubPath then adds no slash either.
    if (IsBlank(VersionPathTemplate)) return "";
    std::string path = ReplaceAll(VersionPathTemplate, "{version}", appVersion);
    path = ReplaceAll(std::move(path), "{platform}", platformFolder);
    return std::string(TrimWhiteSpaceAndSlashes(path));
}

// The default template with "1.2.0" and "ios" gives "1.2.0/ios/"; an empty path stays empty
// instead of becoming "/".
std::string RemoteDataSettingsSO::BuildSubPath(std::string_view appVersion,
                                               std::string_view platformFolder) const {
    std::string path = BuildVersionPath(appVersion, platformFolder);
    return path.empty() ? path : path + "/";
}

}  // namespace game
