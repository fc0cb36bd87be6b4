#include "config/remote_data/remote_data_endpoint.h"

#include <filesystem>

#include "config/remote_data/app_identity.h"
#include "config/remote_data/file_uri.h"
#include "config/remote_data/text_trim.h"
#include "engine/platform/player_prefs.h"

namespace game {

using engine::PlayerPrefs;

std::string RemoteDataEndpoint::BaseUrlOverride() {
    return PlayerPrefs::GetString(BaseUrlKey);
}

std::string RemoteDataEndpoint::VersionPathOverride() {
    return PlayerPrefs::GetString(VersionPathKey);
}

bool RemoteDataEndpoint::HasOverride() {
    return !IsBlank(BaseUrlOverride()) || !IsBlank(VersionPathOverride());
}

void RemoteDataEndpoint::SetOverride(std::string_view baseUrl, std::string_view versionPath) {
    PlayerPrefs::SetString(BaseUrlKey, std::string(TrimWhiteSpace(baseUrl)));
    PlayerPrefs::SetString(VersionPathKey, std::string(TrimWhiteSpaceAndSlashes(versionPath)));
    PlayerPrefs::Save();
}

void RemoteDataEndpoint::ClearOverride() {
    PlayerPrefs::DeleteKey(BaseUrlKey);
    PlayerPrefs::DeleteKey(VersionPathKey);
    PlayerPrefs::Save();
}

std::string RemoteDataEndpoint::DefaultBaseUrl(const RemoteDataSettingsSO* settings) {
    if (settings == nullptr) return "";
    return std::string(TrimWhiteSpace(settings->BaseUrl));
}

std::string RemoteDataEndpoint::DefaultVersionPath(const RemoteDataSettingsSO* settings) {
    if (settings == nullptr) return "";
    return settings->BuildVersionPath(AppIdentity::Version(), settings->GetPlatformFolder());
}

std::string RemoteDataEndpoint::EffectiveBaseUrl(const RemoteDataSettingsSO* settings) {
    const std::string stored = BaseUrlOverride();
    if (!IsBlank(stored)) return std::string(TrimWhiteSpace(stored));
    return DefaultBaseUrl(settings);
}

std::string RemoteDataEndpoint::EffectiveVersionPath(const RemoteDataSettingsSO* settings) {
    const std::string stored = VersionPathOverride();
    if (!IsBlank(stored)) return std::string(TrimWhiteSpaceAndSlashes(stored));
    return DefaultVersionPath(settings);
}

std::optional<std::string> RemoteDataEndpoint::NormalizeRoot(std::string_view baseUrl) {
    if (IsBlank(baseUrl)) return std::nullopt;
    std::string root(TrimWhiteSpace(baseUrl));
    if (StartsWithIgnoringCase(root, "http://") || StartsWithIgnoringCase(root, "https://") ||
        StartsWithIgnoringCase(root, "file:")) {
        if (!root.ends_with('/')) root.push_back('/');
        return root;
    }
    try {
        std::string folder = std::filesystem::absolute(root).lexically_normal().generic_string();
        while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
        if (!folder.ends_with('/')) folder.push_back('/');
        return FileUriFromAbsolutePath(folder);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

RemoteDataEndpoint::Resolved RemoteDataEndpoint::Resolve(const RemoteDataSettingsSO* settings) {
    Resolved resolved;
    resolved.VersionPath = EffectiveVersionPath(settings);
    resolved.IsOverride = HasOverride();
    resolved.Root = NormalizeRoot(EffectiveBaseUrl(settings));
    if (!resolved.Root || resolved.Root->empty()) return resolved;
    resolved.Location =
        resolved.VersionPath.empty() ? *resolved.Root : *resolved.Root + resolved.VersionPath + "/";
    resolved.IsLocal = StartsWithIgnoringCase(*resolved.Root, "file:");
    return resolved;
}

}  // namespace game
