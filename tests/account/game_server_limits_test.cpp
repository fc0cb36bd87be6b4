/*
 * Drives the request code against a server that misbehaves, to pin down what the game does when an
 * answer is useless or does not come. SetUp registers the bad routes, starts the server and points
 * the static settings at it. The tests then send requests through RequestResponseHandler or
 * DataManager and check the result, the count of requests that arrived and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/game_server_settings.h"
#include "account/request_response_handler.h"
#include "config/game_config.h"
#include "data/data_manager.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/device_info.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/test_host.h"
#include "support/await_on_host.h"
#include "support/loopback_http_server.h"

namespace game {
namespace {

using engine::PlayerPrefs;

constexpr ExternalAuthProvider kLimitsProvider = ExternalAuthProvider::Google;
constexpr const char* kLimitsDeviceId = "device-1";
constexpr const char* kLimitsApiKey = "6f1c2a9e-3b4d-4e5f-8a7b-9c0d1e2f3a4b";
constexpr const char* kLimitsRemovalKey = "Rk7Qz2Lm9Xw4Tn6Vb8Hc1Jd3Fg5Sa0Pe";

// A game server that answers every save and removal with a redirect, and holds every account fetch
// without answering (until it stops).
class MisbehavingServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* path : {"/api/player/save", "/api/player/remove"}) {
            http_.server().Post(path, [](const httplib::Request&, httplib::Response& response) {
                // A redirect is neither a success nor a plain error. The client has to report the
                // 302 itself and not treat the save as stored.
                response.status = 302;
                response.set_header("Location", "/elsewhere");
            });
        }
        // The handler sets no answer and just holds the connection, so the client's own time limit
        // has to end the request.
        http_.server().Post("/api/player/external-get", [this](const httplib::Request&, httplib::Response&) {
            http_.Hold(testing::LoopbackHttpServer::kMaxHold);
        });
        http_.Start();
        unsetenv(engine::NetworkReachability::kEnvironmentVariable);
        engine::DeviceInfo::SetReachabilityOverride(true);
        Install(kLimitsApiKey, kLimitsRemovalKey);
        RequestResponseHandler::SetDeviceIdSource([] { return std::string(kLimitsDeviceId); });
        PlayerPrefs::SetString(GameConfig::kDeviceIdKey, kLimitsDeviceId);
    }

    void TearDown() override {
        engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
        GameServerSettings::Install(GameServerSettings::FromEnvironment());
        RequestResponseHandler::SetDeviceIdSource(nullptr);
    }

    // Takes both keys as arguments so that a test can blank one and install the settings again
    // after SetUp.
    void Install(std::string apiKey, std::string removalKey) {
        GameServerSettings settings = GameServerSettings::Defaults();
        settings.GameServerBaseUrl = http_.BaseUrl();
        settings.GameServerApiKey = std::move(apiKey);
        settings.AccountRemovalKey = std::move(removalKey);
        // One second each keeps the held request short.
        settings.RequestTimeoutSeconds = 1;
        settings.ConnectTimeoutSeconds = 1;
        GameServerSettings::Install(settings);
    }

    template <class T>
    T Await(engine::Task<T> task) {
        return testing::AwaitOnHost(host_, std::move(task));
    }

    engine::TestHost host_;
    testing::LoopbackHttpServer http_;
};

TEST_F(MisbehavingServerTest, ARedirectStoresNothingAndKeepsTheUploadOwed) {
    const PostResult saved =
        Await(RequestResponseHandler::SaveToApi("api/player/save", kLimitsDeviceId, "{}"));
    EXPECT_FALSE(saved.success);
    EXPECT_EQ(saved.status, 302);
    EXPECT_FALSE(Await(RequestResponseHandler::RemovePlayerOnServer(kLimitsDeviceId)));

    // The order matters: the record is loaded and marked as initialised, then any pending mark is
    // deleted. The key found after the save can therefore only come from the upload that the
    // redirect made fail.
    DataManager::InitData();
    PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
    PlayerPrefs::DeleteKey(DataManager::PendingServerSaveKey);
    Await(DataManager::SavePlayerData());
    EXPECT_TRUE(PlayerPrefs::HasKey(DataManager::PendingServerSaveKey));
}

TEST_F(MisbehavingServerTest, ASilentServerEndsTheRequestAtItsLimit) {
    const ExternalGetResult fetched =
        Await(RequestResponseHandler::ExternalGetAsync(kLimitsProvider, std::string("g-1")));
    // Status 0 with no JSON means that no answer came, as opposed to an HTTP error, which would
    // carry its own code.
    EXPECT_EQ(fetched, (ExternalGetResult{std::nullopt, 0}));
    // One request in all: a time-out is not followed by a second try.
    EXPECT_EQ(http_.RequestCount(), 1);
}

TEST_F(MisbehavingServerTest, NoKeyNoRequest) {
    engine::LogCapture capture;
    // Without the removal key the call fails before sending, and the error names the environment
    // variable that has to be set.
    Install(kLimitsApiKey, "");
    EXPECT_FALSE(Await(RequestResponseHandler::RemovePlayerOnServer(kLimitsDeviceId)));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, GameServerSettings::kRemovalKeyVariable));

    // A missing API key stops all three kinds of request, even removal, whose own key is present
    // this time.
    Install("", kLimitsRemovalKey);
    EXPECT_FALSE(Await(RequestResponseHandler::SaveToApi("api/player/save", kLimitsDeviceId, "{}")).success);
    EXPECT_EQ(Await(RequestResponseHandler::ExternalGetAsync(kLimitsProvider, std::string("g-1"))),
              (ExternalGetResult{std::nullopt, 0}));
    EXPECT_FALSE(Await(RequestResponseHandler::RemovePlayerOnServer(kLimitsDeviceId)));
    // Covers both halves of the test, since the count is not reset between them.
    EXPECT_EQ(http_.RequestCount(), 0);
    EXPECT_FALSE(capture.Contains(kLimitsRemovalKey));
}

}  // namespace
}  // namespace game
