/*
 * Checks how the place to download remote data from is worked out: settings are loaded from JSON,
 * the version path is filled in from a template, the root is normalized, and Resolve joins these
 * with an override kept in PlayerPrefs. App version, platform and preferences are reached through
 * static calls, so the fixture sets them before each test and sets them again afterwards. The
 * Resolve test is one running sequence whose steps build on the state left by earlier ones.
 */
#include "config/remote_data/remote_data_endpoint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/remote_data/app_identity.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

using engine::PlayerPrefs;

class RemoteDataEndpointTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::SetStore(nullptr);
        AppIdentity::SetVersion("1.4.2");
        AppIdentity::SetPlatform(AppPlatform::Android);
        // The blanks around the address are deliberate input: the locations expected from Resolve
        // have none, so it must trim them.
        settings_.BaseUrl = "  https://cdn.example/data  ";
    }
    void TearDown() override {
        AppIdentity::SetVersion(AppIdentity::kDefaultVersion);
        AppIdentity::SetPlatform(AppPlatform::Desktop);
        PlayerPrefs::SetStore(nullptr);
    }
    RemoteDataSettingsSO settings_;
};

TEST_F(RemoteDataEndpointTest, ShippedSettingsLoadWithTheirValues) {
    const auto loaded = RemoteDataSettingsSO::Load(OSTIV_CONTENT_DIR);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->Enabled);
    EXPECT_EQ(loaded->BaseUrl, "") << "no root unless one is configured";
    EXPECT_EQ(loaded->VersionsFileName, "Remote_Versions.json");
    EXPECT_EQ(loaded->VersionIndexFileName, "versions.json");
    EXPECT_EQ(loaded->RequestTimeoutSeconds, 10);
    EXPECT_FLOAT_EQ(loaded->EnsureTimeoutSeconds, 1.5f);

    // Keys left out of the JSON keep the values of a new settings object, which is why
    // VersionPathTemplate is still filled below. A whole number is accepted for a float field.
    const auto partial = RemoteDataSettingsSO::FromJson(R"({"BaseUrl": "file:/x", "CoreTimeoutSeconds": 5})");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->BaseUrl, "file:/x");
    EXPECT_FLOAT_EQ(partial->CoreTimeoutSeconds, 5);
    EXPECT_EQ(partial->VersionPathTemplate, "{version}/{platform}");
    // Broken JSON, a value of the wrong type and a missing folder all give an empty optional
    // instead of an exception or half-filled settings.
    EXPECT_FALSE(RemoteDataSettingsSO::FromJson("{ not json").has_value());
    EXPECT_FALSE(RemoteDataSettingsSO::FromJson(R"({"Enabled": "yes"})").has_value());
    EXPECT_FALSE(RemoteDataSettingsSO::Load("/nonexistent/content").has_value());
}

TEST_F(RemoteDataEndpointTest, VersionPathAndPlatformFolder) {
    struct Case {
        const char* pathTemplate;
        const char* version;
        const char* expected;
    };
    // Outer blanks go first, then outer slashes, and whatever that uncovers stays. So " /
    // {version} /{platform}// " becomes " {version} /{platform}", and with version 2.0 it gives "
    // 2.0 /android", leading blank included. A placeholder may appear twice or in any order.
    const Case cases[] = {
        {"{version}/{platform}", "1.4.2", "1.4.2/android"},
        {"/{version}/{platform}/", "2.0", "2.0/android"},
        {" / {version} /{platform}// ", "2.0", " 2.0 /android"},
        {"data/{platform}/{version}/{version}", "3", "data/android/3/3"},
        {"   ", "1.0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pathTemplate);
        settings_.VersionPathTemplate = c.pathTemplate;
        EXPECT_EQ(settings_.BuildVersionPath(c.version, settings_.GetPlatformFolder()), c.expected);
    }
    settings_.VersionPathTemplate = "{version}/{platform}";
    EXPECT_EQ(settings_.BuildSubPath("2.0", "ios"), "2.0/ios/");
    settings_.VersionPathTemplate = "";
    // An empty path gets no closing slash, so that adding it to a root, which already ends in one,
    // does not double the slash.
    EXPECT_EQ(settings_.BuildSubPath("2.0", "ios"), "");

    AppIdentity::SetPlatform(AppPlatform::IPhone);
    EXPECT_EQ(settings_.GetPlatformFolder(), "ios");
    AppIdentity::SetPlatform(AppPlatform::Desktop);
    // On Desktop the folder comes from this setting, trimmed; when it is blank, "android" is used.
    settings_.EditorPlatformFolder = "  webgl ";
    EXPECT_EQ(settings_.GetPlatformFolder(), "webgl");
    // A string, not the literal: assigning " " here trips a false GCC 12 -Wrestrict at -O3.
    settings_.EditorPlatformFolder = std::string(" ");
    EXPECT_EQ(settings_.GetPlatformFolder(), "android");
}

TEST_F(RemoteDataEndpointTest, NormalizeRoot) {
    const std::string cwd = std::filesystem::current_path().generic_string();
    struct Case {
        std::string baseUrl;
        std::optional<std::string> root;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {" \t ", std::nullopt},
        {"https://cdn.example/data", "https://cdn.example/data/"},
        {" HTTP://cdn.example/data/ ", "HTTP://cdn.example/data/"},
        {"FILE:///srv/remote", "FILE:///srv/remote/"},
        {"file:relative", "file:relative/"},
        {"/data/remote", "file:///data/remote/"},
        {"/data/remote///", "file:///data/remote/"},
        {"/data/my remote/%x", "file:///data/my%20remote/%25x/"},
        {"/", "file:///"},
        {"site/v1", "file://" + cwd + "/site/v1/"},
        {"ftp://host/x", "file://" + cwd + "/ftp:/host/x/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseUrl);
        EXPECT_EQ(RemoteDataEndpoint::NormalizeRoot(c.baseUrl), c.root);
    }
}

TEST_F(RemoteDataEndpointTest, ResolveUsesTheSettingsOrTheStoredOverride) {
    struct Expected {
        std::optional<std::string> location;
        std::string versionPath;
        bool isLocal;
        bool isOverride;
    };
    // Resolves afresh on each call, so every step sees the settings and stored override as they
    // are at that moment.
    const auto check = [](const RemoteDataSettingsSO* settings, const Expected& expected) {
        const auto resolved = RemoteDataEndpoint::Resolve(settings);
        EXPECT_EQ(resolved.Location, expected.location);
        EXPECT_EQ(resolved.VersionPath, expected.versionPath);
        EXPECT_EQ(resolved.IsLocal, expected.isLocal);
        EXPECT_EQ(resolved.IsOverride, expected.isOverride);
    };
    {
        SCOPED_TRACE("settings");
        check(&settings_, {"https://cdn.example/data/1.4.2/android/", "1.4.2/android", false, false});
    }
    {
        SCOPED_TRACE("no settings");
        check(nullptr, {std::nullopt, "", false, false});
    }
    {
        SCOPED_TRACE("version path override only");
        // An empty base URL leaves the root to the settings, yet the result still counts as an
        // override because the version path is replaced. Blanks and outer slashes are gone from
        // the stored path.
        RemoteDataEndpoint::SetOverride("", " /1.3.0/ios/ ");
        EXPECT_EQ(RemoteDataEndpoint::VersionPathOverride(), "1.3.0/ios");
        check(&settings_, {"https://cdn.example/data/1.3.0/ios/", "1.3.0/ios", false, true});
    }
    {
        SCOPED_TRACE("both overridden, local root");
        // The empty second argument drops the 1.3.0/ios of the step before, so the version path
        // comes from the settings again. The "File:" scheme makes the location local.
        RemoteDataEndpoint::SetOverride("  File:/tmp/site ", "");
        EXPECT_EQ(RemoteDataEndpoint::BaseUrlOverride(), "File:/tmp/site");
        check(&settings_, {"File:/tmp/site/1.4.2/android/", "1.4.2/android", true, true});
    }
    {
        SCOPED_TRACE("empty template: location is the root");
        // Stays empty for the remaining steps, which is why they expect a bare root and no version
        // path.
        settings_.VersionPathTemplate = "";
        check(&settings_, {"File:/tmp/site/", "", true, true});
    }
    {
        SCOPED_TRACE("cleared");
        RemoteDataEndpoint::ClearOverride();
        EXPECT_FALSE(PlayerPrefs::HasKey(RemoteDataEndpoint::BaseUrlKey));
        EXPECT_FALSE(RemoteDataEndpoint::HasOverride());
        check(&settings_, {"https://cdn.example/data/", "", false, false});
    }
    {
        SCOPED_TRACE("blank stored values count as no override");
        // Written straight to the preferences, past SetOverride, so it is the reading side that
        // has to treat blanks as no override.
        PlayerPrefs::SetString(RemoteDataEndpoint::BaseUrlKey, "   ");
        check(&settings_, {"https://cdn.example/data/", "", false, false});
    }
}

}  // namespace
}  // namespace game
