/*
 * Checks where a remote data run reads from and what it reports when it can't read at all. A root
 * can come from the settings, a stored override or an environment variable, and may be a web
 * address or a local folder. The tests set these up, run the manager to its end and compare the
 * status text with the requests the loopback site saw. Restart stands between runs, as the manager
 * and the store carry state from one run to the next.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "config/remote_data/remote_data_endpoint.h"
#include "config/remote_data/remote_data_store.h"
#include "config/remote_data/remote_run_endpoint.h"
#include "engine/platform/device_info.h"
#include "remote_data_manager_fixture.h"

namespace game::testing {
namespace {

TEST_F(RemoteDataManagerTest, SummaryIsDisabledWithoutUsableSettings) {
    EXPECT_EQ(Manager().GetStatusSummary(), "RemoteData: disabled") << "before any run";
    // Waiting for core data must not hang when no run was begun, so the task is already complete.
    EXPECT_TRUE(Manager().WaitForCoreReadyAsync().IsCompleted());

    Publish(3);
    settings_.Enabled = false;
    EXPECT_EQ(RunToEnd(), "RemoteData: disabled");
    EXPECT_TRUE(site_->Targets().empty());

    // An empty source means no settings at all, which has to end like settings that are switched
    // off. Core is still reported ready, so that waiting code goes on with built-in data.
    RemoteDataManager::SetSettingsSource({});
    Restart();
    EXPECT_EQ(RunToEnd(), "RemoteData: disabled");
    EXPECT_TRUE(Manager().IsCoreReady());
}

TEST_F(RemoteDataManagerTest, NoRootOrNoNetworkFetchesNothing) {
    Publish(3);
    // A root of blanks counts as no root.
    settings_.BaseUrl = "  ";
    EXPECT_EQ(
        RunToEnd(),
        "RemoteData: installed v0, files 0, to download 0, downloaded 0, failed 0, rejected 0, idle, remote\n"
        "offline, built-in data");
    EXPECT_EQ(Manager().CurrentLocation(), "");

    settings_.BaseUrl = site_->RootUrl();
    engine::DeviceInfo::SetReachabilityOverride(false);
    Restart();
    RunToEnd();
    EXPECT_EQ(StatusLine(), "offline, built-in data");
    EXPECT_TRUE(site_->Targets().empty());
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 0);

    // Installs v3 for real, so the loop below can tell "offline with installed data" from "offline
    // with built-in data". The request count taken afterwards is the baseline for proving that the
    // offline runs sent nothing.
    engine::DeviceInfo::SetReachabilityOverride(true);
    Restart();
    RunToEnd();
    const size_t requests = site_->Targets().size();
    // The string is both label and switch: "" clears the root but leaves the network on, and
    // "network" keeps the root but turns the network off.
    for (const char* root : {"", "network"}) {
        SCOPED_TRACE(root);
        settings_.BaseUrl = *root ? site_->RootUrl() : "";
        engine::DeviceInfo::SetReachabilityOverride(!*root);
        Restart();
        RunToEnd();
        EXPECT_EQ(StatusLine(), "offline, installed v3");
    }
    EXPECT_EQ(site_->Targets().size(), requests);
}

TEST_F(RemoteDataManagerTest, LocalFolderRootIsReadWithoutNetwork) {
    Publish(3);
    settings_.BaseUrl = site_->folder().string();
    engine::DeviceInfo::SetReachabilityOverride(false);
    EXPECT_EQ(
        RunToEnd(),
        "RemoteData: installed v3, files 6, to download 0, downloaded 6, failed 0, rejected 0, idle, LOCAL\n"
        "Updated to v3: 6 downloaded, 0 rejected.");
    EXPECT_TRUE(Manager().CurrentLocation().starts_with("file://")) << Manager().CurrentLocation();
    EXPECT_TRUE(site_->Targets().empty());
}

// The stored test override and the environment variable both point a run at another root, which counts
// as a test URL: no data-version notification for it.
TEST_F(RemoteDataManagerTest, TestRootsOverrideTheSettings) {
    struct Case {
        const char* name;
        bool environment;
    };
    const Case cases[] = {{"stored override", false}, {"environment variable", true}};
    int version = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings point away from the site, so a run that reaches the site must have taken
        // its root from the override.
        settings_.BaseUrl = "http://127.0.0.1:1/unused";
        if (c.environment) {
            // Drops the override stored by the first case; otherwise it could lead to the site in
            // place of the variable.
            RemoteDataEndpoint::ClearOverride();
            ASSERT_EQ(setenv(kRemoteDataRootVariable, site_->RootUrl().c_str(), 1), 0);
        } else {
            RemoteDataEndpoint::SetOverride(site_->RootUrl(), "");
        }
        Publish(version);
        Restart();
        int committed = 0;
        // Subscribed after Restart, which drops the handlers of the earlier manager state.
        Manager().OnVersionCommitted += engine::Delegate<int>::Closure([&](int) { ++committed; });
        const std::string summary = RunToEnd();
        // The variable belongs to the whole process and would steer later runs as well.
        unsetenv(kRemoteDataRootVariable);
        const int downloaded = version == 1 ? 6 : 5;  // the segments file stays the same
        EXPECT_EQ(summary, fmt::format("RemoteData: installed v{0}, files 6, to download 0, downloaded {1}, "
                                       "failed 0, rejected 0, idle, remote, TEST URL\n"
                                       "Updated to v{0}: {1} downloaded, 0 rejected.",
                                       version, downloaded));
        EXPECT_EQ(committed, 0);
        ++version;
    }
}

// The shipped settings name no root: an unconfigured game sends no request anywhere and says so when its
// check ends; OSTIV_REMOTE_DATA_ROOT names one.
TEST_F(RemoteDataManagerTest, ShippedSettingsNameNoRootSoOnlyTheEnvironmentSendsRequests) {
    const auto shipped = RemoteDataSettingsSO::Load(OSTIV_CONTENT_DIR);
    ASSERT_TRUE(shipped.has_value());
    EXPECT_TRUE(shipped->Enabled);
    EXPECT_EQ(shipped->BaseUrl, "");
    // The fixture's settings source hands out settings_, so this copy makes the next run use the
    // shipped values.
    settings_ = *shipped;
    // A variable inherited from the shell would supply a root and spoil the offline half of the
    // test.
    unsetenv(kRemoteDataRootVariable);
    Publish(3);
    Restart();
    std::vector<std::string> outcomes;
    Manager().OnRunEnded += engine::Delegate<>::Closure([&] { outcomes.push_back(Manager().Outcome()); });
    RunToEnd();
    // Comparing the whole list also checks that the end of the run was signalled exactly once.
    EXPECT_EQ(outcomes, std::vector<std::string>{"offline, built-in data"});
    EXPECT_TRUE(site_->Targets().empty());
    EXPECT_EQ(Manager().CurrentLocation(), "");

    ASSERT_EQ(setenv(kRemoteDataRootVariable, site_->RootUrl().c_str(), 1), 0);
    Restart();
    outcomes.clear();
    Manager().OnRunEnded += engine::Delegate<>::Closure([&] { outcomes.push_back(Manager().Outcome()); });
    RunToEnd();
    unsetenv(kRemoteDataRootVariable);
    EXPECT_EQ(outcomes, std::vector<std::string>{"Updated to v3: 6 downloaded, 0 rejected."});
    EXPECT_EQ(site_->RequestsFor("Remote_Versions.json"), 1);
}

// Runs without the fixture, so the app version is the default 1.0.0 and not the fixture's 1.4.2.
// The version and platform folders are appended to whichever root wins, a file root included.
TEST(RunEndpointTest, EnvironmentRootKeepsTheVersionFolder) {
    RemoteDataSettingsSO settings;
    settings.BaseUrl = "https://data.example/remote";
    ASSERT_EQ(setenv(kRemoteDataRootVariable, "  ", 1), 0);
    EXPECT_EQ(ResolveRunEndpoint(settings).Location, "https://data.example/remote/1.0.0/android/")
        << "a blank value changes nothing";
    ASSERT_EQ(setenv(kRemoteDataRootVariable, "file:///srv/site", 1), 0);
    const RemoteDataEndpoint::Resolved resolved = ResolveRunEndpoint(settings);
    unsetenv(kRemoteDataRootVariable);
    EXPECT_EQ(resolved.Location, "file:///srv/site/1.0.0/android/");
    EXPECT_TRUE(resolved.IsLocal);
    EXPECT_TRUE(resolved.IsOverride);
}

}  // namespace
}  // namespace game::testing
