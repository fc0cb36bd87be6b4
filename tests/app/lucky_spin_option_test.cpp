/*
 * Runs the job with the lucky spin options and checks the lines it prints together with the token
 * and quest data it saves. Each test gets its own scratch folder, and the name passed to a helper
 * picks a data folder below it: the same name goes on with the same player, another name starts a
 * new one. Fixed seeds and a fixed clock make the session and the draws repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/scratch_folder.h"
#include "support/ostiv_job.h"
#include "support/saved_player_data.h"

namespace game::testing {
namespace {

class LuckySpinOptionTest : public ::testing::Test {
protected:
    // Stops after at most 300 frames, enough for options that act right after the start. Play
    // below gives no limit and lets the job end by itself.
    JobRun Run(const std::string& data, const std::string& arguments) const {
        return RunOstivJob(Offline(), (folder_.Path() / data).string(), arguments, 300);
    }
    // Played to the job's own end, online when asked (the sandbox store connects only with a network;
    // nothing else here leaves the machine).
    JobRun Play(const std::string& data, const std::string& arguments, bool online = false) const {
        JobEnvironment environment = Offline();
        // Relies on Offline() listing OSTIV_NETWORK first; the two have to be changed together.
        if (online) environment[0].second = "online";
        return RunOstivJob(environment, (folder_.Path() / data).string(), arguments, std::nullopt);
    }
    JobEnvironment Offline() const {
        return {{"OSTIV_NETWORK", "offline"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_.Path() / "none").string()}};
    }
    std::optional<PlayerData> SavedRecord(const std::string& data) const {
        return SavedPlayerData(folder_.Path() / data);
    }
    // The job's lines that begin with "lucky spin: ", in order.
    static std::vector<std::string> LuckyLines(const std::string& output) {
        std::vector<std::string> lines;
        size_t at = 0;
        // The text is taken from where it is found up to the line break. On a last line without a
        // break, end is npos: substr then takes the rest, and the next search finds nothing and
        // ends the loop.
        while ((at = output.find("lucky spin: ", at)) != std::string::npos) {
            const size_t end = output.find('\n', at);
            lines.push_back(output.substr(at, end - at));
            at = end;
        }
        return lines;
    }

    engine::testing::ScratchFolder folder_;
};

TEST_F(LuckySpinOptionTest, TenSpinsOfTwentyTokensLeaveTenAndTheSameSlotsOnAFreshFolder) {
    // The clock given here is 1799136000 in Unix seconds. The session check below compares its
    // first eight digits, 17991360, which leaves 100 seconds for the start to take.
    const std::string arguments =
        "--seed 7 --clock 2027-01-05T08:00:00Z --give SpinToken:0:20 --spin lucky:10";
    const JobRun first = Run("d", arguments);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::vector<std::string> lines = LuckyLines(first.output);
    ASSERT_EQ(lines.size(), 2u) << first.output;
    // The session begins when the start has ended, within the job's first minute on its clock.
    EXPECT_EQ(lines[0].rfind("lucky spin: session 0:ember:17991360", 0), 0u) << lines[0];
    // Three days after the clock's date. The seconds are left open, because they depend on how
    // long the start took.
    EXPECT_NE(lines[0].find(" ends 2027-01-08 08:00:"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("lucky spin: 10 spins ember_", 0), 0u) << lines[1];
    // Twenty tokens given and ten spins made leave ten, so a spin costs one.
    EXPECT_NE(lines[1].find(", tokens 10"), std::string::npos) << lines[1];

    const JobRun second = Run("d2", arguments);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::vector<std::string> again = LuckyLines(second.output);
    ASSERT_EQ(again.size(), 2u) << second.output;
    // The spin line alone is compared, as it holds the drawn slots.
    EXPECT_EQ(again[1], lines[1]) << "one seed, one draw";

    const std::optional<PlayerData> saved = SavedRecord("d");
    ASSERT_TRUE(saved && saved->LuckySpinData);
    EXPECT_EQ(saved->LuckySpinData->TokenAmount, 10);
    EXPECT_EQ(saved->LuckySpinData->CurrentSessionData->TotalSuccessfulSpins, 10);
}

// A run's kills reach the session's kill quest, told after the run and saved by the delayed save before
// the job ends; a bought package is counted against its limit and its tokens saved.
TEST_F(LuckySpinOptionTest, ARunAdvancesTheKillQuestAndAPackageCountsAgainstItsLimit) {
    const std::string clock = " --clock 2027-01-05T08:00:00Z";
    // A new player's start on seed 4 draws the kill quest among the session's four.
    const JobRun drawn = Play("d", "--fixed-step --seed 4" + clock);
    ASSERT_EQ(drawn.exitCode, 0) << drawn.output;
    std::optional<PlayerData> saved = SavedRecord("d");
    ASSERT_TRUE(saved && saved->LuckySpinData);
    // This refers into `saved`, so it must not be used after `saved` is read again below.
    const std::vector<Text>& quests = *saved->LuckySpinData->CurrentSessionData->SelectedQuestIds;
    ASSERT_NE(std::find(quests.begin(), quests.end(), Text{"ls_kill_300"}), quests.end())
        << "drawn: " << ::testing::PrintToString(quests);

    // The same folder and clock as before, so the run is played in the session that drew the
    // quest. The seed for the run may differ, since the quests are already saved.
    const JobRun played = Play("d", "--autoplay --fixed-step --seed 7 --runs 1" + clock);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const std::vector<std::string> lines = LuckyLines(played.output);
    // The progress can be told more than once. Searching backwards takes the latest, which is the
    // one the save must hold.
    const auto kill = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
        return line.rfind("lucky spin: quest ls_kill_300 ", 0) == 0;
    });
    ASSERT_NE(kill, lines.rend()) << played.output;
    const std::string told = kill->substr(std::string("lucky spin: quest ls_kill_300 ").size());
    // atoi stops at the slash, so "57/300" gives 57. Text without a number gives 0, which the next
    // check turns down.
    const int progress = std::atoi(told.c_str());
    EXPECT_GT(progress, 0) << *kill;
    // Must hold before the substr below, which throws when find gives npos.
    ASSERT_NE(told.find('/'), std::string::npos);
    EXPECT_EQ(told.substr(told.find('/')), "/300") << *kill;
    saved = SavedRecord("d");
    ASSERT_TRUE(saved && saved->LuckySpinData);
    // Stays at -1 when the quest is not in the saved list, which cannot equal a progress above 0.
    int savedProgress = -1;
    for (const auto& entry : *saved->LuckySpinData->CurrentSessionData->QuestProgressList)
        if (entry && entry->QuestId == "ls_kill_300") savedProgress = entry->Progress;
    EXPECT_EQ(savedProgress, progress);
    // Kept from before the purchase, because the run may have earned tokens; the last check looks
    // at the difference of 10.
    const int tokens = saved->LuckySpinData->TokenAmount;

    // Needs the network switched on, unlike the jobs before it, because the purchase goes through
    // the sandbox store.
    const JobRun bought = Play("d", "--seed 7 --buy com.brackwell.ostiv.luckyspin.1" + clock, true);
    ASSERT_EQ(bought.exitCode, 0) << bought.output;
    EXPECT_TRUE(bought.Told("lucky spin: package LuckySpinTokenSmall 1/2\n")) << bought.output;
    saved = SavedRecord("d");
    ASSERT_TRUE(saved && saved->LuckySpinData);
    EXPECT_EQ(saved->LuckySpinData->TokenAmount, tokens + 10);
}

TEST_F(LuckySpinOptionTest, AMalformedSpinOptionExitsTwo) {
    // The cases are a count of zero, no count, another name with zero, another name with a good
    // count, and a count that is not a number. So the name and the count are each checked.
    for (const char* bad : {"lucky:0", "lucky:", "fortune:0", "wheel:3", "lucky:x"}) {
        const JobRun run = Run("bad", std::string("--spin ") + bad);
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_TRUE(run.Told("--spin takes lucky:N")) << bad << run.output;
    }
}

}  // namespace
}  // namespace game::testing
