/*
 * Tests the Remote tab against a small web site on this machine, which serves a version list and
 * published data and can hold a request back. The tab fetches and reloads while frames are stepped
 * and the site answers on its own thread, so a test presses, waits until the tab is no longer
 * busy, and then reads the status, the address override and the number of requests the site
 * received. The last test leaves the tab aside and checks when reloaded stage data replaces the
 * current stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/remote_data/app_identity.h"
#include "config/remote_data/remote_data_endpoint.h"
#include "config/remote_data/remote_data_manager.h"
#include "config/remote_data/remote_data_store.h"
#include "config/remote_data/remote_version_catalog.h"
#include "config/stage_database.h"
#include "development_tool/combat_tool_fixture.h"
#include "development_tool/development_tool_tab_fixture.h"
#include "engine/platform/device_info.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/input_field.h"
#include "run/gameplay_manager.h"
#include "support/await_on_host.h"
#include "support/loopback_remote_data_site.h"

namespace game {
namespace {

using testing::LoopbackRemoteDataSite;
using testing::SiteFault;

// The path a 1.4.2 android build uses by default; it must agree with the version set in the
// fixture's constructor.
constexpr const char* kBuildPath = "1.4.2/android";
constexpr const char* kApply = "TẢI & ÁP DỤNG";
constexpr const char* kBusy = "ĐANG XỬ LÝ...";
constexpr const char* kAddressRefusal =
    "Base URL phải là https, hoặc http tới chính máy này (localhost, 127.x.x.x, [::1]).";

RemoteVersionEntry Entry(std::string version, std::string platform, int master) {
    // Joined before the two strings are moved from, as their contents can't be relied on after
    // that. Entry("1.5.0", "android", 4) gets the path "1.5.0/android".
    std::string path = version + "/" + platform;
    return {std::move(version), std::move(platform), std::move(path), master, "1.0", "2026-01-01T00:00:00Z"};
}

// App 1.4.2 on the android folder, a loopback remote-data site as the settings' root listing two android
// versions (and one of iOS) in its catalogue, the network reachable. Frames of 1/8 s, so that 300 ms of real
// time pass on the third frame.
class RemoteTabTest : public testing::DevelopmentToolTabTest {
protected:
    RemoteTabTest() : DevelopmentToolTabTest({.frameSeconds = 0.125f}) {
        AppIdentity::SetVersion("1.4.2");
        engine::DeviceInfo::SetReachabilityOverride(true);
        // The site has to be running before its root address is read into the settings.
        site = std::make_unique<LoopbackRemoteDataSite>(host.dataFolder() / "site");
        settings.BaseUrl = site->RootUrl();
        // The source hands out the settings as they are when asked, so a test may change the
        // member later. It captures the fixture and must be removed before the fixture goes.
        RemoteDataManager::SetSettingsSource([this] { return settings; });
        RemoteVersionIndex index;
        index.entries = {Entry("1.5.0", "android", 4), Entry("1.4.2", "android", 3), Entry("9.9", "ios", 9)};
        EXPECT_TRUE(engine::PersistentFiles::WriteText(site->folder() / "versions.json",
                                                       RemoteVersionCatalog::ToJson(index)));
    }
    ~RemoteTabTest() override {
        // The source is cleared first because it points at this fixture. The manager is reset
        // while the site still exists, and the remaining lines put back the process-wide values
        // that the tests changed.
        RemoteDataManager::SetSettingsSource({});
        RemoteDataManager::ResetOnPlay();
        site.reset();
        engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
        AppIdentity::SetVersion(AppIdentity::kDefaultVersion);
        GameplayManager::CurrentStageConfig.reset();
    }

    // Steps until the tab's fetch or reload ended; the site answers on its own thread, so the wait is
    // bounded in wall time.
    void SettleRemote() {
        // A failed ASSERT returns from this helper only; the calling test carries on and its later
        // checks run as well.
        ASSERT_TRUE(testing::StepUntilOrWallClockLimit(host, [this] { return !tool->RemoteDataBusy(); }))
            << "the tab stayed busy";
    }
    // Waits out the fetch that the first opening starts by itself, so that the test begins with an
    // idle tab.
    DevelopmentToolController* OpenSettled() {
        Open("Remote");
        SettleRemote();
        return tool;
    }
    // Sets the text without ending the edit, so the button pressed next has to work with what the
    // field holds at that moment.
    void Type(const char* row, const std::string& text) {
        engine::InputField* input = tool->Input(row);
        ASSERT_NE(input, nullptr) << row;
        input->SetText(text);
    }

    std::unique_ptr<LoopbackRemoteDataSite> site;
    RemoteDataSettingsSO settings;
};

TEST_F(RemoteTabTest, TheFirstOpeningFetchesOnceAndListsThisPlatformsVersions) {
    // Opened without settling, so that the busy state of the automatic fetch can be seen first.
    Open("Remote");
    EXPECT_TRUE(tool->RemoteDataBusy()) << "the automatic fetch runs at once";
    SettleRemote();
    EXPECT_EQ(site->RequestsFor("versions.json"), 1);
    // Only the start of the status is compared, because the value after "?t=" is not fixed.
    EXPECT_TRUE(tool->Status().starts_with("Tìm thấy 2 version cho platform android (" + site->RootUrl() +
                                           "versions.json?t="))
        << tool->Status();

    // The list unfolds by itself; the build's own version is marked and chosen.
    EXPECT_NE(tool->FindControl("1.4.2  (data v3)  ▲"), nullptr);
    // Entries carry the data version from the list; the arrow belongs to the head of the list,
    // pointing up when unfolded and down when folded.
    EXPECT_NE(tool->FindControl("1.5.0  (data v4)"), nullptr);
    EXPECT_NE(tool->FindControl("1.4.2  (data v3)   ← bản build này"), nullptr);
    EXPECT_EQ(tool->FindControl("9.9  (data v9)"), nullptr) << "another platform's version";

    for (const char* tab : {"Remote", "Profile", "Remote"}) tool->SelectTab(tab);
    SettleRemote();
    EXPECT_EQ(site->RequestsFor("versions.json"), 1) << "rebuilding the tab fetches nothing more";

    ASSERT_TRUE(tool->Press("1.5.0  (data v4)"));
    EXPECT_NE(tool->FindControl("1.5.0  (data v4)  ▼"), nullptr) << "the choice folds the list";
    EXPECT_EQ(tool->Input("RemoteDataVersionPath")->text(), "1.5.0/android");
    EXPECT_FALSE(RemoteDataEndpoint::HasOverride()) << "a choice changes nothing before the apply";

    ASSERT_TRUE(tool->Press("URL MẶC ĐỊNH"));
    SettleRemote();
    EXPECT_EQ(site->RequestsFor("versions.json"), 2) << "the default address fetches again";
}

TEST_F(RemoteTabTest, TheListsNotesTellWhatIsMissing) {
    // Written below the site's folder, so the site serves it under its root address plus "empty/".
    ASSERT_TRUE(engine::PersistentFiles::WriteText(site->folder() / "empty" / "versions.json",
                                                   R"({"schema": 1, "entries": []})"));
    OpenSettled();
    Type("RemoteDataBaseUrl", site->RootUrl() + "empty/");
    ASSERT_TRUE(tool->Press("LẤY DANH SÁCH VERSION"));
    SettleRemote();
    EXPECT_NE(tool->FindControl("1.4.2/android  ▲"), nullptr) << "no entry of that path: the path itself";
    EXPECT_NE(tool->FindControl("versions.json không có version nào cho platform android."), nullptr);
    // Pressing the head folds the list, and the note about missing versions goes with it.
    ASSERT_TRUE(tool->Press("1.4.2/android  ▲"));
    EXPECT_NE(tool->FindControl("1.4.2/android  ▼"), nullptr);
    EXPECT_EQ(tool->FindControl("versions.json không có version nào cho platform android."), nullptr);

    // Nothing was written under this folder, so the request fails, and the status must give the
    // failed address on a line of its own.
    Type("RemoteDataBaseUrl", site->RootUrl() + "missing/");
    ASSERT_TRUE(tool->Press("LẤY DANH SÁCH VERSION"));
    SettleRemote();
    EXPECT_TRUE(tool->Status().starts_with("Không tải được versions.json: ")) << tool->Status();
    EXPECT_NE(tool->Status().find("\n" + site->RootUrl() + "missing/versions.json"), std::string::npos);
}

TEST_F(RemoteTabTest, ApplyWritesOnlyWhatDiffersFromTheBuildAndRefusesUnsafeOrBlankAddresses) {
    // One pair of typed addresses and the outcome. A status text marks a refusal; for those rows
    // the loop compares the override with the values it was seeded with.
    struct Case {
        const char* name;
        std::string baseUrl;
        std::string versionPath;
        std::string status;  // the refusal; empty when the reload runs
        std::string storedBaseUrl;
        std::string storedPath;
    };
    const std::string root = site->RootUrl();
    // Input is trimmed and then compared with the build's defaults, and a part that matches is
    // stored as empty. The root with spaces around it stores nothing; " /1.5.0/android/ " is
    // stored as "1.5.0/android", because it differs from the build's path.
    const Case cases[] = {
        {"the build's defaults", "  " + root + " ", kBuildPath, "", "", ""},
        {"slashes stripped", root, " /1.5.0/android/ ", "", "", "1.5.0/android"},
        {"another folder of this machine", root + "other/", kBuildPath, "", root + "other/", ""},
        {"blank", "  ", "1.5.0/android", "Base URL đang trống.", "kept", "kept"},
        {"plain http to another machine", "http://192.0.2.7/data/", kBuildPath, kAddressRefusal, "kept",
         "kept"},
        {"a local folder", "/tmp/remote", kBuildPath, kAddressRefusal, "kept", "kept"},
    };
    OpenSettled();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from an override already in place. A cleared part and an untouched one
        // then look different, which they would not if the row began with none.
        RemoteDataEndpoint::SetOverride("https://kept.example/", "kept");
        // Counted before the press, so that the later comparison sees only the requests this row
        // caused.
        const int manifests = site->RequestsFor("Remote_Versions.json");
        Type("RemoteDataBaseUrl", c.baseUrl);
        Type("RemoteDataVersionPath", c.versionPath);
        ASSERT_TRUE(tool->Press(kApply));
        SettleRemote();
        if (!c.status.empty()) {
            EXPECT_EQ(tool->Status(), c.status);
            EXPECT_EQ(RemoteDataEndpoint::BaseUrlOverride(), "https://kept.example/");
            EXPECT_EQ(RemoteDataEndpoint::VersionPathOverride(), "kept");
            EXPECT_EQ(site->RequestsFor("Remote_Versions.json"), manifests) << "no reload";
            continue;
        }
        EXPECT_EQ(RemoteDataEndpoint::BaseUrlOverride(), c.storedBaseUrl);
        EXPECT_EQ(RemoteDataEndpoint::VersionPathOverride(), c.storedPath);
        EXPECT_GT(site->RequestsFor("Remote_Versions.json"), manifests) << "the reload asked the site";
        EXPECT_TRUE(tool->Status().starts_with("RemoteData: ")) << tool->Status();
    }

    // The last row was refused, so the seeded override is still there and the button has something
    // to remove.
    ASSERT_TRUE(tool->Press("VỀ MẶC ĐỊNH"));
    SettleRemote();
    EXPECT_FALSE(RemoteDataEndpoint::HasOverride());
    EXPECT_EQ(tool->Input("RemoteDataBaseUrl")->text(), root) << "the defaults show again";
    EXPECT_EQ(tool->Input("RemoteDataVersionPath")->text(), kBuildPath);
}

TEST_F(RemoteTabTest, AddressRules) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {{"https://data.example/ostiv/", true}, {"http://127.0.0.1:8080/", true},
                          {"http://localhost/data/", true},      {"http://[::1]:9000/", true},
                          {"http://data.example/", false},       {"http://127.0.0.1.example/", false},
                          {"file:///sdcard/data/", false},       {"/sdcard/data", false},
                          {"ftp://data.example/", false},        {"https://", false}};
    for (const Case& c : cases)
        EXPECT_EQ(DevelopmentToolController::IsAllowedRemoteDataAddress(c.url, settings), c.allowed) << c.url;
    // The same kind of plain http address that the table refuses is accepted once it is the one in
    // the settings, and the spaces around it don't matter.
    settings.BaseUrl = "http://designers.example/";
    EXPECT_TRUE(
        DevelopmentToolController::IsAllowedRemoteDataAddress(" http://designers.example/ ", settings))
        << "the settings' own address is theirs to choose";
}

TEST_F(RemoteTabTest, ASecondApplyWhileBusyIsRefusedTheStatusFollowsEvery300msAndATimeOutKeepsTheData) {
    // Installs version 3 first and publishes version 4 only afterwards, so that a finished reload
    // would be visible as a change from 3 to 4.
    site->Publish(kBuildPath, LoopbackRemoteDataSite::SampleVersion(3, {1, 2}));
    RemoteDataManager::Instance().Begin({});
    ASSERT_TRUE(
        testing::StepUntilOrWallClockLimit(host, [] { return !RemoteDataManager::Instance().IsBusy(); }));
    ASSERT_EQ(RemoteDataStore::MasterVersion(), 3);
    site->Publish(kBuildPath, LoopbackRemoteDataSite::SampleVersion(4, {1, 2}));
    // Set after the first install, which needs the manifest. Only this file is held back, so the
    // version list still arrives and the tab can settle.
    site->SetFault("Remote_Versions.json", SiteFault::Stall);

    OpenSettled();
    const int manifests = site->RequestsFor("Remote_Versions.json");
    ASSERT_TRUE(tool->Press(kApply));
    // Waits until the site really holds the request, so the checks below run with a reload under
    // way.
    ASSERT_TRUE(testing::StepUntilOrWallClockLimit(host, [this] { return site->StalledNow() == 1; }));
    EXPECT_NE(tool->FindControl(kBusy), nullptr);
    EXPECT_EQ(tool->FindControl(kApply), nullptr);

    // A press in the frame of a status update: the refusal stands for two frames (0.25 s), the poll writes
    // over it on the third.
    ASSERT_TRUE(tool->Press(kBusy));
    // Ends on the frame of a status update, which gives the first round a known starting point.
    ASSERT_TRUE(host.StepUntil([this] { return tool->Status().starts_with("Đang tải: RemoteData: "); }, 3));
    // The second round shows that the interval starts from zero after an update. Three frames take
    // 0.375 s; if the extra 0.075 s were carried over, two more frames would reach 0.325 s and
    // replace the refusal too early.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(tool->Press(kBusy));
        EXPECT_EQ(tool->Status(), "Đang xử lý, đợi xong rồi bấm lại.");
        host.Step(2);
        EXPECT_EQ(tool->Status(), "Đang xử lý, đợi xong rồi bấm lại.");
        host.Step(1);
        EXPECT_TRUE(tool->Status().starts_with("Đang tải: RemoteData: installed v3")) << tool->Status();
    }
    EXPECT_EQ(site->RequestsFor("Remote_Versions.json"), manifests + 1)
        << "the refused presses started no reload";

    // 120 s of real time with the manifest still held.
    ASSERT_TRUE(host.StepUntil([this] { return !tool->RemoteDataBusy(); }, 1000));
    EXPECT_NE(tool->Status().find("\nReload timed out after 120 s, keeping installed v3.\n"),
              std::string::npos)
        << tool->Status();
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 3);
    // Stage 2 came with version 3, so finding it shows that the stage data is kept and not just
    // the version number.
    EXPECT_TRUE(RemoteDataStore::GetStage(2).has_value()) << "the old data stays in use";
    EXPECT_NE(tool->FindControl(kApply), nullptr);

    // Lets the held answer arrive after the time-out. Once the site has finished it, twenty more
    // frames give a late install the chance to show itself.
    site->ReleaseStalls();
    ASSERT_TRUE(testing::StepUntilOrWallClockLimit(host, [this] { return site->StallsEnded() == 1; }));
    host.Step(20);
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 3) << "the dropped reload installs nothing later";
}

// The main scene of a run, its stage 1 from the configuration.
class RemoteDataApplyTest : public testing::CombatToolFixture {
protected:
    // The current stage is static and would otherwise outlast the test.
    ~RemoteDataApplyTest() override { GameplayManager::CurrentStageConfig.reset(); }

    // Makes a new object on every call, so comparing pointers tells which replacement is in use
    // even though the stages are built alike.
    std::shared_ptr<StageConfigSO> ReplaceStageOne() {
        std::shared_ptr<StageConfigSO> stage = MakeStage(1, 3);
        holder->StageDatabase->Stages = {stage};
        return stage;
    }
};

TEST_F(RemoteDataApplyTest, TheReloadedStageIsTakenOnTheMainMenuOnly) {
    std::shared_ptr<StageConfigSO> onMenu = ReplaceStageOne();
    DevelopmentToolController::ApplyRemoteDataToGameState();
    EXPECT_EQ(GameplayManager::CurrentStageConfig, onMenu);

    // From here on a run is active. The stage it uses is remembered, the database gets a different
    // object, and the apply must leave the remembered one in place.
    StartRun();
    const std::shared_ptr<StageConfigSO> running = GameplayManager::CurrentStageConfig;
    ReplaceStageOne();
    DevelopmentToolController::ApplyRemoteDataToGameState();
    EXPECT_EQ(GameplayManager::CurrentStageConfig, running) << "the running stage keeps its data";
}

}  // namespace
}  // namespace game
