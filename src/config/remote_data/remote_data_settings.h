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

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Enabled", self.Enabled);
        v.Member("BaseUrl", self.BaseUrl);
        v.Member("VersionPathTemplate", self.VersionPathTemplate);
        v.Member("EditorPlatformFolder", self.EditorPlatformFolder);
        v.Member("VersionsFileName", self.VersionsFileName);
        v.Member("VersionIndexFileName", self.VersionIndexFileName);
        v.Member("UseLocalFolderInEditor", self.UseLocalFolderInEditor);
        v.Member("LocalFolder", self.LocalFolder);
        v.Member("CoreTimeoutSeconds", self.CoreTimeoutSeconds);
        v.Member("EnsureTimeoutSeconds", self.EnsureTimeoutSeconds);
        v.Member("RequestTimeoutSeconds", self.RequestTimeoutSeconds);
    }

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
