#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/remote_data/remote_data_manager.h"
#include "config/remote_data/remote_data_settings.h"
#include "engine/test_host.h"
#include "support/loopback_remote_data_site.h"

namespace game::testing {

// A fresh game start (app 1.4.2 on the android folder) over a fresh data folder, with a loopback remote
// data site as the settings' root and the network reachable.
class RemoteDataManagerTest : public ::testing::Test {
protected:
    static constexpr const char* kVersionPath = "1.4.2/android";

    void SetUp() override;
    void TearDown() override;

    RemoteVersionsData Publish(int masterVersion, const std::vector<int>& stages = {1, 2, 3});

    // Another start of the game over the same folder and preferences.
    static void Restart();
    static RemoteDataManager& Manager() { return RemoteDataManager::Instance(); }

    // Steps frames (letting the site's and the client's threads get on) until done holds; false when a
    // bounded number of frames ran out first.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000);
    // Begins the first run and steps until it ended; answers the status summary.
    std::string RunToEnd(RemoteDataManager::StageProvider provider = {});
    // The outcome text: the summary's second line, empty when there is none.
    static std::string StatusLine();
    bool Stored(const std::string& name) const;

    std::unique_ptr<engine::TestHost> host_;
    std::unique_ptr<LoopbackRemoteDataSite> site_;
    RemoteDataSettingsSO settings_;
};

}  // namespace game::testing
