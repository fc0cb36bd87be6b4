#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Where the remote data site is, how a version's folder is named and how long the game waits.
class RemoteDataSettingsSO {
public:
    static constexpr const char* ResourceName = "RemoteDataSettings";

    bool Enabled = true;
    std::string BaseUrl;
    std::string VersionPathTemplate = "{version}/{platform}";
    std::string EditorPlatformFolder = "android";
    std::string VersionsFileName = "Remote_Versions.json";
    std::string VersionIndexFileName = "versions.json";
    bool UseLocalFolderInEditor = false;
    std::string LocalFolder;
    float CoreTimeoutSeconds = 3;
    float EnsureTimeoutSeconds = 1.5f;
    int RequestTimeoutSeconds = 10;

    bool IsLocalMode() const { return false; }

    // contentFolder/"RemoteDataSettings.json"; members it lacks keep their defaults. None when the file is
    // missing or unreadable (logged).
    static std::optional<RemoteDataSettingsSO> Load(const std::filesystem::path& contentFolder);
    // Same, from the JSON text itself.
    static std::optional<RemoteDataSettingsSO> FromJson(std::string_view json);

    std::string GetPlatformFolder() const;
    // The template with "{version}" and "{platform}" filled in, trimmed of white space and then '/'.
    std::string BuildVersionPath(std::string_view appVersion, std::string_view platformFolder) const;
    std::string BuildSubPath(std::string_view appVersion, std::string_view platformFolder) const;
};

}  // namespace game
