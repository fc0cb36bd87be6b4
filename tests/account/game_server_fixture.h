/*
 * Connects the request code to a loopback game server for tests that derive from this fixture.
 * SetUp installs settings with the server's own address and keys, and TearDown puts back the
 * process-wide values; a derived fixture that overrides either one has to call it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "account/game_server_settings.h"
#include "account/request_response_handler.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/device_info.h"
#include "engine/test_host.h"
#include "support/await_on_host.h"
#include "support/loopback_game_server.h"

namespace game::testing {

// A test host talking to a loopback game server, with the network forced up and a fixed device id.
class GameServerTest : public ::testing::Test {
protected:
    // The server and the installed settings get the same two keys, so requests carry what the
    // server was given.
    static constexpr const char* kApiKey = "6f1c2a9e-3b4d-4e5f-8a7b-9c0d1e2f3a4b";
    static constexpr const char* kRemovalKey = "Rk7Qz2Lm9Xw4Tn6Vb8Hc1Jd3Fg5Sa0Pe";
    static constexpr const char* kDeviceId = "device-1";

    void SetUp() override {
        // The variable can force the game offline even while the override below says the network
        // is up, so it has to go.
        unsetenv(engine::NetworkReachability::kEnvironmentVariable);
        engine::DeviceInfo::SetReachabilityOverride(true);
        GameServerSettings settings = GameServerSettings::Defaults();
        settings.GameServerBaseUrl = server_.BaseUrl();
        settings.GameServerApiKey = kApiKey;
        settings.AccountRemovalKey = kRemovalKey;
        // Kept short because tests wait out this limit when the server holds its answer.
        settings.RequestTimeoutSeconds = 0.25;
        GameServerSettings::Install(settings);
        RequestResponseHandler::SetDeviceIdSource([] { return std::string(kDeviceId); });
    }

    void TearDown() override {
        engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
        GameServerSettings::Install(GameServerSettings::FromEnvironment());
        RequestResponseHandler::SetDeviceIdSource(nullptr);
    }

    template <class T>
    T Await(engine::Task<T> task) {
        return AwaitOnHost(host_, std::move(task));
    }

    engine::TestHost host_;
    LoopbackGameServer server_{kApiKey, kRemovalKey};
};

}  // namespace game::testing
