// The --autoplay job: the bot plays the runs asked for, deterministically per seed, and tells each run and
// a summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/layer_type.h"
#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"
#include "support/saved_player_data.h"

namespace game::testing {
namespace {

constexpr const char* kFiveRuns = "--autoplay --runs 5 --seed 7 --clock 2027-01-05T08:00:00Z";

class AutoPlayJobTest : public ::testing::Test {
protected:
    JobRun Run(const std::string& folder, const std::string& arguments) const {
        return RunOstivJob(
            {{"OSTIV_NETWORK", "offline"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_.Path() / "none").string()}},
            (folder_.Path() / folder).string(), arguments, std::nullopt);
    }
    // The save's bytes with its device id left out: each fresh folder is a device of its own.
    std::vector<uint8_t> SaveBytes(const std::string& folder) const {
        std::optional<PlayerData> saved = SavedPlayerData(folder_.Path() / folder);
        if (!saved) return {};
        saved->DeviceId.reset();
        return EncodePlayerData(*saved);
    }
    // The bot's lines and the loop's steps, in order.
    static std::vector<std::string> Lines(const std::string& output) {
        std::vector<std::string> lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("autoplay: ", 0) == 0 || line.rfind("loop: ", 0) == 0) lines.push_back(line);
        return lines;
    }
    // The screen a pass kind works on, when a progression milestone opens it.
    static bool ScreenOpen(const PlayerData& saved, LayerType layerType) {
        return saved.UnlockedProgressionLayers &&
               std::ranges::find(*saved.UnlockedProgressionLayers, layerType) !=
                   saved.UnlockedProgressionLayers->end();
    }
    static int CountPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
        int count = 0;
        for (const std::string& line : lines) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    // The pass counts of the job's --stats-out file, by kind.
    static std::map<std::string, int> PassCounts(const std::filesystem::path& stats) {
        std::ifstream file(stats);
        const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
        if (json.is_discarded() || !json.contains("passes")) return {};
        return json.at("passes").get<std::map<std::string, int>>();
    }

    engine::testing::ScratchFolder folder_;
};

TEST_F(AutoPlayJobTest, FiveRunsOnFreshFoldersTellTheSameLinesAndLeaveTheSameSave) {
    const std::filesystem::path stats = folder_.Path() / "stats.json";
    const JobRun first = Run("a", std::string(kFiveRuns) + " --stats-out " + stats.string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const JobRun second = Run("b", kFiveRuns);
    ASSERT_EQ(second.exitCode, 0) << second.output;

    const std::vector<std::string> lines = Lines(first.output);
    EXPECT_EQ(lines, Lines(second.output));
    EXPECT_EQ(CountPrefix(lines, "autoplay: run "), 5) << first.output;
    EXPECT_EQ(CountPrefix(lines, "autoplay: 5 runs, "), 1) << first.output;
    EXPECT_GE(CountPrefix(lines, "autoplay: stage "), 1) << first.output;
    const std::vector<uint8_t> save = SaveBytes("a");
    ASSERT_FALSE(save.empty());
    EXPECT_EQ(save, SaveBytes("b"));
    const std::optional<PlayerData> saved = SavedPlayerData(folder_.Path() / "a");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CompletedRunCount, 5);

    std::ifstream file(stats);
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    EXPECT_EQ(json.at("runs"), 5);
    EXPECT_EQ(json.at("runList").size(), 5u);
    EXPECT_EQ(json.at("won").get<int>() + json.at("lost").get<int>(), 5);

    // Every pass kind ran, except one whose screen the five runs never opened (the equipment screen opens
    // with stage 3's second wave, the pet screen with its fifth); none was abandoned.
    std::map<std::string, int> used = PassCounts(stats);
    EXPECT_GE(used["shop"], 1) << first.output;
    EXPECT_GE(used["events"], 1) << first.output;
    EXPECT_TRUE(used["equipment"] >= 1 || !ScreenOpen(*saved, LayerType::HeroEquipmentLayer)) << first.output;
    EXPECT_TRUE(used["pets"] >= 1 || !ScreenOpen(*saved, LayerType::PetLayer)) << first.output;
    for (const std::string& line : lines) EXPECT_EQ(line.find(" abandoned at "), std::string::npos) << line;
}

// A player whose save stands on stage 4, with the equipment and pet screens open and an item in the bag:
// in four runs the bot uses every pass kind, and abandons none.
TEST_F(AutoPlayJobTest, APlayerPastTheThirdStageUsesEveryPassKind) {
    const JobRun dressed =
        Run("p", "--stage 4 --give Equipment:1003:1:4 --seed 7 --clock 2027-01-05T08:00:00Z");
    ASSERT_EQ(dressed.exitCode, 0) << dressed.output;
    const std::filesystem::path stats = folder_.Path() / "stats.json";
    const JobRun job =
        Run("p", "--autoplay --runs 4 --seed 7 --clock 2027-01-05T09:00:00Z --stats-out " + stats.string());
    ASSERT_EQ(job.exitCode, 0) << job.output;

    const std::map<std::string, int> used = PassCounts(stats);
    for (const char* kind : {"equipment", "pets", "shop", "events"})
        EXPECT_TRUE(used.contains(kind)) << kind << "\n" << job.output;
    for (const std::string& line : Lines(job.output))
        EXPECT_EQ(line.find(" abandoned at "), std::string::npos) << line;
}

}  // namespace
}  // namespace game::testing
