// The remote configuration as the game's main job runs it: the sandbox's values of the data folder are
// fetched and read, and a second start finds them stored before it fetches anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/test_host.h"
#include "support/ostiv_job.h"

namespace game {
namespace {

using testing::JobRun;
using testing::RunOstivJob;

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(RemoteConfigRunTest, ValuesOfTheSandboxAreReadAndGovernTheNextStartBeforeItsFetch) {
    engine::TestHost test;  // only for its temporary folder
    const std::filesystem::path dataDir = test.dataFolder() / "remote";
    WriteFile(dataDir / "remote_config_sandbox.json", R"({"net_iap": 0.5})");
    const JobRun first =
        RunOstivJob({{"OSTIV_NETWORK", "offline"}}, dataDir.string(), "--log-level debug", 600);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Told("remote config: stored before the fetch: net_iap 0.8")) << first.output;
    EXPECT_TRUE(first.Told("remote config: 13 values read")) << first.output;

    WriteFile(dataDir / "remote_config_sandbox.json", R"({"net_iap": 0.3})");
    const JobRun second =
        RunOstivJob({{"OSTIV_NETWORK", "offline"}}, dataDir.string(), "--log-level debug", 600);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(second.Told("remote config: stored before the fetch: net_iap 0.5")) << second.output;
    EXPECT_TRUE(second.Told("remote config: 13 values read")) << second.output;

    const std::string deviceId = FileText(dataDir / "device_id");
    ASSERT_FALSE(deviceId.empty());
    for (const JobRun* run : {&first, &second}) {
        EXPECT_FALSE(run->Told(deviceId));
        EXPECT_FALSE(run->Told("sandbox-attribution-device"));
        EXPECT_FALSE(run->Told("sandbox-advertising-id"));
    }
}

}  // namespace
}  // namespace game
