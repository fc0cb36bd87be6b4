#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ostiv_job.h"

namespace game::testing {

// A player back from the first run of the game's main job, offline, in a temporary folder removed after the
// test; each later job runs on a copy of the player's folder.
class ReturningPlayerJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-player-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        const JobRun first = RunOstivJob(Offline(), Player().string());
        ASSERT_TRUE(first.Told("start-up: first run started")) << first.output;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Offline, without remote data, with the extra variables a test adds.
    JobEnvironment Offline() const {
        JobEnvironment environment = {{"OSTIV_NETWORK", "offline"},
                                      {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "none").string()}};
        environment.insert(environment.end(), extraEnvironment_.begin(), extraEnvironment_.end());
        return environment;
    }
    std::filesystem::path Player() const { return folder_ / "player"; }
    // A fresh copy of the player's folder under the name.
    std::filesystem::path CopyOfPlayer(const std::string& name) const {
        const std::filesystem::path copy = folder_ / name;
        std::filesystem::copy(Player(), copy, std::filesystem::copy_options::recursive);
        return copy;
    }

    static std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Set before SetUp runs (in the test's constructor) to reach the first job too.
    JobEnvironment extraEnvironment_;
    std::filesystem::path folder_;
};

}  // namespace game::testing
