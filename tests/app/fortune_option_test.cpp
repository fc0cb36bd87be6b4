/*
 * Runs the game as a job on a saved player whose record is edited to open the equipment wheel, and
 * checks the wheel by the job's "fortune: " lines and by the save. Starts on one data folder
 * continue each other, while a new copy of the player begins again from the same point. The clock
 * option moves the time between starts, so a session can end or a day can change without waiting.
 * The tests cover spins and their unclaimed milestone, quest progress in a run, and the banner's
 * daily showing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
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
        // The base class has to go first, since the save edited below is read from the player it
        // prepares.
        ReturningPlayerJobTest::SetUp();
        const std::filesystem::path save = Player() / LocalDatabaseManager::kMainFileName;
        DecodeResult<PlayerData> decoded = DecodePlayerData(FileBytes(save));
        ASSERT_TRUE(decoded.Ok() && decoded.record);
        // A reference into the decoded result, so the milestone added through it is part of what
        // is encoded again below.
        PlayerData& record = *decoded.record;
        // The list is optional in the record and has to be created before anything can be added to
        // it.
        if (!record.UnlockedProgressionMilestoneIds) record.UnlockedProgressionMilestoneIds.emplace();
        record.UnlockedProgressionMilestoneIds->push_back(kShippedEquipmentWheelMilestone);
        const std::vector<uint8_t> encoded = EncodePlayerData(record);
        // The old file is cut to nothing first, so a shorter record leaves no stale bytes behind
        // it. The temporary stream closes with the statement, before a test copies the player.
        std::ofstream(save, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(encoded.data()),
                   static_cast<std::streamsize>(encoded.size()));
    }
    // The job's lines that begin with "fortune: ", in order; the banner's line, which comes with the menu's
    // offers whenever the job reaches them, only when asked for.
    static std::vector<std::string> FortuneLines(const std::string& output, bool withBanner = false) {
        std::vector<std::string> lines;
        size_t at = 0;
        while ((at = output.find("fortune: ", at)) != std::string::npos) {
            const size_t end = output.find('\n', at);
            std::string line = output.substr(at, end - at);
            if (withBanner || !line.starts_with("fortune: banner ")) lines.push_back(std::move(line));
            // The search goes on from the line's end. If the last line has no newline, end is
            // npos, substr takes the rest and the next find ends the loop.
            at = end;
        }
        return lines;
    }
    // Counts the slots listed between " spins " (7 characters) and ", pity ", both of which the
    // line must hold. For "spins 3,5,1, pity" the list is "3,5,1", whose two commas make three
    // slots; an empty list gives 0.
    static size_t SlotCount(const std::string& line) {
        const size_t from = line.find(" spins ") + 7;
        const std::string slots = line.substr(from, line.find(", pity ") - from);
        return slots.empty() ? 0 : 1 + static_cast<size_t>(std::count(slots.begin(), slots.end(), ','));
    }
};

TEST_F(FortuneOptionTest, TenSpinsOfTheEquipmentWheelThenTheNextSessionHandsItsTenSpinMilestoneOutOnce) {
    const std::filesystem::path data = CopyOfPlayer("d");
    const JobRun first = RunOstivJob(Offline(), data.string(),
                                     "--seed 7 --clock 2027-01-05T15:00:00Z --give FortuneSpinToken:0:10 "
                                     "--spin fortune:10");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<std::string> lines = FortuneLines(first.output);
    // Exactly the session's line and the spins' line; a refusal or a quest line among them would
    // show up as a third.
    ASSERT_EQ(lines.size(), 2u) << first.output;
    EXPECT_EQ(lines[0], "fortune: Equipment session 0 ends 2027-01-08 00:00:00");
    EXPECT_EQ(lines[1].rfind("fortune: 10 spins ", 0), 0u) << lines[1];
    EXPECT_EQ(SlotCount(lines[1]), 10u) << lines[1];
    EXPECT_NE(lines[1].find(", pity "), std::string::npos) << lines[1];

    // A second copy of the untouched player is used, because the first folder's save has already
    // been changed by the spins. The same seed, clock and options must then give the same lines.
    const JobRun again = RunOstivJob(Offline(), CopyOfPlayer("d2").string(),
                                     "--seed 7 --clock 2027-01-05T15:00:00Z --give FortuneSpinToken:0:10 "
                                     "--spin fortune:10");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(FortuneLines(again.output), lines) << "one seed, one draw";
    const std::optional<PlayerData> spun = SavedPlayerData(data);
    ASSERT_TRUE(spun && spun->GameResources);
    // The balance left after the spins is the base for the sum further down, so the test does not
    // depend on what the ten draws themselves gave.
    const int32_t tokens = spun->GameResources->GetResource(ResourceTypes::FortuneEquipmentToken);

    // Five seconds past the end of session 0, so this start opens session 1, which ends three days
    // later.
    const JobRun next = RunOstivJob(Offline(), data.string(),
                                    "--seed 7 --clock 2027-01-08T00:00:05Z --spin fortune:1", std::nullopt);
    ASSERT_EQ(next.exitCode, 0) << next.output;
    const std::vector<std::string> later = FortuneLines(next.output);
    EXPECT_EQ(std::count(later.begin(), later.end(), "fortune: Equipment session 1 ends 2027-01-11 00:00:00"),
              1)
        << next.output;
    // The ten given tokens went into the ten spins, so one more cannot be paid. The milestone's
    // reward is FortuneEquipmentToken, a different resource from the spin token.
    EXPECT_EQ(std::count(later.begin(), later.end(), "fortune: refused NotEnoughToken"), 1) << next.output;
    EXPECT_EQ(std::count(later.begin(), later.end(), "fortune: pending FortuneEquipmentToken x10 granted"), 1)
        << "the 10-spin milestone left unclaimed, handed out on the main menu\n"
        << next.output;
    const std::optional<PlayerData> saved = SavedPlayerData(data);
    ASSERT_TRUE(saved && saved->FortuneData && saved->FortuneData->PendingQuestRewards);
    // The emptied list is saved along with the reward, and that is what keeps a later start from
    // granting it again.
    EXPECT_TRUE(saved->FortuneData->PendingQuestRewards->empty());
    ASSERT_TRUE(saved->GameResources);
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::FortuneEquipmentToken), tokens + 10);

    // A third start an hour later, still in session 1, must tell no pending reward.
    const JobRun last =
        RunOstivJob(Offline(), data.string(), "--seed 7 --clock 2027-01-08T01:00:00Z", std::nullopt);
    ASSERT_EQ(last.exitCode, 0) << last.output;
    EXPECT_EQ(last.output.find("fortune: pending "), std::string::npos) << last.output;
}

TEST_F(FortuneOptionTest, ARunWhileTheEquipmentWheelRunsAdvancesItsKillQuest) {
    const JobRun run = RunOstivJob(Offline(), CopyOfPlayer("d").string(),
                                   "--autoplay --seed 7 --clock 2027-01-05T15:00:00Z --runs 1", std::nullopt);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> lines = FortuneLines(run.output);
    // Looked up by the start of the line, because the number of kills depends on how the run goes;
    // only the goal of 300 is fixed.
    const auto kills = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("fortune: quest eq_kill_enemies ", 0) == 0;
    });
    // An ASSERT and not an EXPECT, since the next line reads through the iterator, which must not
    // be the end.
    ASSERT_NE(kills, lines.end()) << run.output;
    EXPECT_TRUE(kills->ends_with("/300")) << *kills;
    // Here the count can be given in full: one run was played, so the quest stands at 1 of 5.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "fortune: quest eq_complete_run 1/5"), lines.end())
        << run.output;
}

// The menu's offers introduce the running wheel by its banner once a local day: the first start shows it,
// a second start that day does not, and the next local day shows it again.
TEST_F(FortuneOptionTest, TheMenuShowsTheRunningWheelsBannerOnceALocalDay) {
    // All three starts share this folder, because the day on which the banner was last shown has
    // to carry over in the save.
    const std::filesystem::path data = CopyOfPlayer("d");
    const std::string presses = " --seed 7 --press FortuneEquipmentButton";
    struct Start {
        const char* clock;
        int banners;
    };
    // The date decides, not the time gone by: 23:30 is eight and a half hours after the first
    // start but on the same day, while 09:00 comes only nine and a half hours later and on a new
    // one.
    for (const Start& start : {Start{"2027-01-05T15:00:00+07:00", 1}, Start{"2027-01-05T23:30:00+07:00", 0},
                               Start{"2027-01-06T09:00:00+07:00", 1}}) {
        SCOPED_TRACE(start.clock);
        const JobRun job =
            RunOstivJob(Offline(), data.string(), std::string("--clock ") + start.clock + presses, 600);
        ASSERT_EQ(job.exitCode, 0) << job.output;
        // Asks for the banner lines too, which the helper leaves out otherwise.
        const std::vector<std::string> lines = FortuneLines(job.output, true);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "fortune: banner Equipment"), start.banners)
            << job.output;
        // The milestone opened the equipment wheel only, so the pet wheel has nothing to
        // introduce.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "fortune: banner Pet"), 0) << job.output;
        // Expected of every start. For the one without a banner it proves that the job got as far
        // as the menu's button, so the missing line is not just a start cut short.
        EXPECT_NE(job.output.find("press: FortuneEquipmentButton at frame "), std::string::npos)
            << job.output;
    }
}

}  // namespace
}  // namespace game::testing
