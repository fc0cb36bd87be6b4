#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/remote_data/remote_data_settings.h"

namespace game {

// The effective location of the current version's folder: the settings, or the test override kept in the
// stored preferences.
class RemoteDataEndpoint {
public:
    static constexpr const char* BaseUrlKey = "RemoteData.Test.BaseUrl";
    static constexpr const char* VersionPathKey = "RemoteData.Test.VersionPath";

    struct Resolved {
        std::optional<std::string> Location;  // ends in '/'; none without a root
        std::optional<std::string> Root;      // ends in '/'
        std::string VersionPath;              // no '/' at either end; may be empty
        bool IsLocal = false;                 // the root is a "file:" URI
        bool IsOverride = false;
    };

    static bool OverrideSupported() { return true; }
    static std::string BaseUrlOverride();
    static std::string VersionPathOverride();
    static bool HasOverride();
    static void SetOverride(std::string_view baseUrl, std::string_view versionPath);
    static void ClearOverride();

    static std::string DefaultBaseUrl(const RemoteDataSettingsSO* settings);
    static std::string DefaultVersionPath(const RemoteDataSettingsSO* settings);
    static std::string EffectiveBaseUrl(const RemoteDataSettingsSO* settings);
    static std::string EffectiveVersionPath(const RemoteDataSettingsSO* settings);

    // http(s) and file: roots as they stand with a final '/'; a local folder path as the file: URI of its
    // absolute form. None for a blank text or a path that cannot be made absolute.
    static std::optional<std::string> NormalizeRoot(std::string_view baseUrl);
    static Resolved Resolve(const RemoteDataSettingsSO* settings);
};

}  // namespace game
