#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// The texts the UI report holds that begin with prefix, in drawing order.
std::vector<std::string> DrawnTextsStartingWith(const std::filesystem::path& report,
                                                const std::string& prefix) {
    std::vector<std::string> texts;
    const nlohmann::json document = nlohmann::json::parse(std::ifstream(report));
    for (const nlohmann::json& element : document["elements"]) {
        const std::string text = element.value("text", std::string());
        if (text.rfind(prefix, 0) == 0) texts.push_back(text);
    }
    return texts;
}

// A new player's first run of stage 1 with the tool opened on Spawn as the run first loops: frame 900 draws
// the tracker's rows of the running stage.
TEST(SpawnTabOptionTest, TheSpawnTabDrawsTheRunningStagesWaves) {
    const engine::testing::ScratchFolder folder;
    const std::filesystem::path shot = folder.Path() / "spawn.png";
    const std::filesystem::path report = folder.Path() / "spawn.json";
    const JobRun run = RunOstivJob(
        {{"OSTIV_NETWORK", "offline"}, {"OSTIV_REMOTE_DATA_ROOT", (folder.Path() / "none").string()}},
        (folder.Path() / "data").string(),
        "--seed 7 --stage 1 --dev-tool Spawn --screenshot " + shot.string() + " --ui-report " +
            report.string(),
        900);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("dev-tool: Spawn tab shown")) << run.output;
    ASSERT_TRUE(std::filesystem::exists(shot)) << run.output;

    const std::vector<std::string> stage = DrawnTextsStartingWith(report, "Stage — ");
    ASSERT_EQ(stage.size(), 1u);
    EXPECT_EQ(stage[0].rfind("Stage — 1 ", 0), 0u) << stage[0];
    // The first wave has spawned all of its entries by then and waits for its enemies to fall.
    const std::vector<std::string> waves = DrawnTextsStartingWith(report, "Wave 1 — ");
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0].rfind("Wave 1 — W1 Enemy: ", 0), 0u) << waves[0];
    EXPECT_EQ(waves[0].find(": Waiting "), std::string::npos) << waves[0];
    const std::vector<std::string> entries = DrawnTextsStartingWith(report, "Wave 1.1 — ");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find(": Completed "), std::string::npos) << entries[0];
    EXPECT_NE(entries[0].find(" spawned, 0 pending"), std::string::npos) << entries[0];
}

}  // namespace
}  // namespace game::testing
