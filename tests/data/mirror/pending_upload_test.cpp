/*
 * Checks that the mark for an unfinished server save is stored before the upload ends and stays
 * when the server refuses it. A loopback server holds every upload and answers 500, while the test
 * steps the host and looks at the mark in the preferences, once mid-upload and once after the save
 * has ended. The same test runs for a guest and for a linked account.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "account/external_auth_provider.h"
#include "account/game_server_settings.h"
#include "account/request_response_handler.h"
#include "account/session_manager.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"
#include "engine/test_host.h"
#include "support/await_on_host.h"
#include "support/loopback_http_server.h"

namespace game {
namespace {

using engine::PlayerPrefs;

constexpr const char* kDeviceId = "device-1";
constexpr auto kServerDelay = std::chrono::milliseconds(500);
constexpr auto kWallClockBound = std::chrono::seconds(20);

// A game server that takes half a second over every upload and then answers 500.
class SlowFailingServerTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Both upload routes get the same handler, so the test works whichever one the account
        // type leads to.
        for (const char* path : {"/api/player/save", "/api/player/external-save"}) {
            http_.server().Post(path, [this](const httplib::Request&, httplib::Response& response) {
                // Counted before the delay, which gives the test half a second to look at the mark
                // while the upload is still in flight.
                ++arrived_;
                http_.Hold(kServerDelay);
                response.status = 500;
            });
        }
        http_.Start();
        unsetenv(engine::NetworkReachability::kEnvironmentVariable);
        engine::DeviceInfo::SetReachabilityOverride(true);
        GameServerSettings settings = GameServerSettings::Defaults();
        settings.GameServerBaseUrl = http_.BaseUrl();
        settings.GameServerApiKey = "6f1c2a9e-3b4d-4e5f-8a7b-9c0d1e2f3a4b";
        settings.RequestTimeoutSeconds = 10;
        GameServerSettings::Install(settings);
        RequestResponseHandler::SetDeviceIdSource([] { return std::string(kDeviceId); });
        PlayerPrefs::SetString(GameConfig::kDeviceIdKey, kDeviceId);
        // The linked account must be in the preferences before InitData, which restores the
        // session from them.
        if (GetParam()) {
            PlayerPrefs::SetString(SessionManager::kExternalIdKey, "g-1");
            PlayerPrefs::SetInt(SessionManager::kProviderKey, static_cast<int>(ExternalAuthProvider::Google));
        }
        DataManager::InitData();
        // Saves the load started end before the local save becomes the player's record.
        testing::AwaitOnHost(host_, DataManager::SavePlayerData());
        PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
        // Clears any mark left by the saves above, so a mark seen later comes from the test's own
        // save.
        PlayerPrefs::DeleteKey(DataManager::PendingServerSaveKey);
    }

    void TearDown() override {
        engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
        GameServerSettings::Install(GameServerSettings::FromEnvironment());
        RequestResponseHandler::SetDeviceIdSource(nullptr);
    }

    // Steps the host until the server has the upload, bounded in wall time.
    bool StepUntilTheUploadArrives() {
        const auto deadline = std::chrono::steady_clock::now() + kWallClockBound;
        while (arrived_ == 0 && std::chrono::steady_clock::now() < deadline) {
            host_.Step();
            // Yields briefly so the server's thread can run between steps.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return arrived_ > 0;
    }

    static bool Pending() { return PlayerPrefs::HasKey(DataManager::PendingServerSaveKey); }

    engine::TestHost host_;
    // Atomic because the server's handlers raise it while the test reads it. It is declared before
    // the server, so it outlives it on destruction.
    std::atomic<int> arrived_{0};
    testing::LoopbackHttpServer http_;
};

TEST_P(SlowFailingServerTest, UploadCutOffOrRefusedLeavesThePendingMark) {
    engine::Task<void> save = DataManager::SavePlayerData();
    ASSERT_TRUE(StepUntilTheUploadArrives());
    // A quit now cuts the upload off: the mark must already be stored.
    EXPECT_TRUE(Pending());

    testing::AwaitOnHost(host_, std::move(save));
    EXPECT_TRUE(Pending());
}

INSTANTIATE_TEST_SUITE_P(GuestAndLinked, SlowFailingServerTest, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "Linked" : "Guest"; });

}  // namespace
}  // namespace game
