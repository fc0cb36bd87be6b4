#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/local_database_manager.h"
#include "data/records/player_data_codec.h"
#include "support/returning_player_job.h"
#include "support/saved_player_data.h"

namespace game::testing {
namespace {

// The progression milestone of the shipped content that opens the equipment wheel.
constexpr int32_t kShippedEquipmentWheelMilestone = 12;
// The equipment wheel's milestone of 10 spins.
constexpr const char* kTenSpinMilestoneId = "ef_m10";

// A player back from the first run whose progression opened the equipment wheel only: the wheel is spun
// from the command line once the main menu shows.
class FortuneOptionTest : public ReturningPlayerJobTest {
protected:
    void SetUp() override {
        ReturningPlayerJobTest::SetUp();
        const std::filesystem::path save = Player() / LocalDatabaseManager::kMainFileName;
        DecodeResult<PlayerData> decoded = DecodePlayerData(FileBytes(save));
        ASSERT_TRUE(decoded.Ok() && decoded.record);
        PlayerData& record = *decoded.record;
        if (!record.UnlockedProgressionMilestoneIds) record.UnlockedProgressionMilestoneIds.emplace();
        record.UnlockedProgressionMilestoneIds->push_back(kShippedEquipmentWheelMilestone);
        const std::vector<uint8_t> encoded = EncodePlayerData(record);
        std::ofstream(save, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(encoded.data()),
                   static_cast<std::streamsize>(encoded.size()));
    }
    // The job's lines that begin with "fortune: ", in order.
    static std::vector<std::string> FortuneLines(const std::string& output) {
        std::vector<std::string> lines;
        size_t at = 0;
        while ((at = output.find("fortune: ", at)) != std::string::npos) {
            const size_t end = output.find('\n', at);
            lines.push_back(output.substr(at, end - at));
            at = end;
        }
        return lines;
    }
    static size_t SlotCount(const std::string& line) {
        const size_t from = line.find(" spins ") + 7;
        const std::string slots = line.substr(from, line.find(", pity ") - from);
        return slots.empty() ? 0 : 1 + static_cast<size_t>(std::count(slots.begin(), slots.end(), ','));
    }
};

TEST_F(FortuneOptionTest, TenSpinsOfTheEquipmentWheelThenTheNextSessionOwesItsTenSpinMilestone) {
    const std::filesystem::path data = CopyOfPlayer("d");
    const JobRun first = RunOstivJob(Offline(), data.string(),
                                     "--seed 7 --clock 2027-01-05T15:00:00Z --give FortuneSpinToken:0:10 "
                                     "--spin fortune:10");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<std::string> lines = FortuneLines(first.output);
    ASSERT_EQ(lines.size(), 2u) << first.output;
    EXPECT_EQ(lines[0], "fortune: Equipment session 0 ends 2027-01-08 00:00:00");
    EXPECT_EQ(lines[1].rfind("fortune: 10 spins ", 0), 0u) << lines[1];
    EXPECT_EQ(SlotCount(lines[1]), 10u) << lines[1];
    EXPECT_NE(lines[1].find(", pity "), std::string::npos) << lines[1];

    const JobRun again = RunOstivJob(Offline(), CopyOfPlayer("d2").string(),
                                     "--seed 7 --clock 2027-01-05T15:00:00Z --give FortuneSpinToken:0:10 "
                                     "--spin fortune:10");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(FortuneLines(again.output), lines) << "one seed, one draw";

    const JobRun next =
        RunOstivJob(Offline(), data.string(), "--seed 7 --clock 2027-01-08T00:00:05Z --spin fortune:1");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    const std::vector<std::string> later = FortuneLines(next.output);
    ASSERT_EQ(later.size(), 2u) << next.output;
    EXPECT_EQ(later[0], "fortune: Equipment session 1 ends 2027-01-11 00:00:00");
    EXPECT_EQ(later[1], "fortune: refused NotEnoughToken");

    const std::optional<PlayerData> saved = SavedPlayerData(data);
    ASSERT_TRUE(saved && saved->FortuneData && saved->FortuneData->PendingQuestRewards);
    const std::vector<Nested<FortunePendingRewardSaveData>>& pending =
        *saved->FortuneData->PendingQuestRewards;
    ASSERT_FALSE(pending.empty());
    for (const Nested<FortunePendingRewardSaveData>& reward : pending) {
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->FortuneTypeId, 1);
        EXPECT_EQ(reward->QuestId, Text{kTenSpinMilestoneId}) << "only the 10-spin milestone was reached";
    }
}

}  // namespace
}  // namespace game::testing
