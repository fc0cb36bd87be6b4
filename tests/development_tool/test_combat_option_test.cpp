/*
 * Runs the game as a job with the tool open on a chosen tab and named buttons pressed, then judges
 * the run by its exit code and printed lines. SetUp makes a temporary folder for each test and
 * TearDown removes it with the data the jobs left there. The texts compared are the job's own
 * output, so rewording a status or a button label means changing it here too.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// A new player's first run of stage 1, the tool opened on TestCombat as the run first loops.
class TestCombatOptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so it needs a writable string, which afterwards
        // holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-combat-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload reports a failure instead of throwing, so a folder that can't be
        // removed does not fail the test.
        std::filesystem::remove_all(folder_, ignored);
    }

    // Presses go into the command line as they are, so callers put single quotes around labels
    // with spaces. Each name gives a data folder of its own, so a job does not start from
    // another's progress.
    JobRun Run(const std::string& name, const std::string& presses) {
        const JobEnvironment offline = {{"OSTIV_NETWORK", "offline"},
                                        {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "none").string()}};
        return RunOstivJob(offline, (folder_ / name).string(),
                           "--seed 7 --stage 1 --dev-tool TestCombat --press " + presses, std::nullopt);
    }

    // Whether `first` is printed, and `second` after it.
    static bool ToldInOrder(const JobRun& run, const std::string& first, const std::string& second) {
        // The second text is looked for from the place of the first onwards, so a copy printed
        // earlier does not count.
        const size_t at = run.output.find(first);
        return at != std::string::npos && run.output.find(second, at) != std::string::npos;
    }

    std::filesystem::path folder_;
};

TEST_F(TestCombatOptionTest, TheWinTriggerEndsTheRunAsAWinAndItIsClaimed) {
    const JobRun run = Run("win", "'TRIGGER WIN (F1)'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(ToldInOrder(run, "dev-tool: TestCombat tab shown", "press: TRIGGER WIN (F1) at frame"))
        << run.output;
    EXPECT_TRUE(run.Told("dev-tool: status Đã trigger Win")) << run.output;
    EXPECT_TRUE(ToldInOrder(run, "run: won stage 1", "claim: ")) << run.output;
}

TEST_F(TestCombatOptionTest, TheLoseTriggerEndsTheRunAsALoss) {
    const JobRun run = Run("lose", "'TRIGGER LOSE (F3)'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("dev-tool: status Đã gây sát thương chí mạng cho Player để trigger Lose."))
        << run.output;
    EXPECT_TRUE(run.Told("run: lost stage 1")) << run.output;
    EXPECT_FALSE(run.Told("run: won stage 1")) << run.output;
}

// The in-run screens hide while the run goes on to its end; a name the tool lacks ends the job with 2.
TEST_F(TestCombatOptionTest, CreativeHidesTheInRunScreensAndUnknownNamesFail) {
    // Calls the job directly because it passes 500 as the last argument, where Run passes no
    // number.
    const JobRun hidden =
        RunOstivJob({{"OSTIV_NETWORK", "offline"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "none").string()}},
                    (folder_ / "creative").string(),
                    "--seed 7 --stage 1 --dev-tool Creative --press 'GAMEPLAY UI: VISIBLE'", 500);
    EXPECT_EQ(hidden.exitCode, 0) << hidden.output;
    EXPECT_TRUE(hidden.Told("dev-tool: status Đã ẩn ")) << hidden.output;
    EXPECT_TRUE(hidden.Told(" layer của GamePlayLayer.")) << hidden.output;

    const JobRun unknown = Run("unknown", "'NO SUCH BUTTON'");
    EXPECT_EQ(unknown.exitCode, 2) << unknown.output;
    EXPECT_TRUE(unknown.Told("press: NO SUCH BUTTON not found at frame")) << unknown.output;
}

}  // namespace
}  // namespace game::testing
