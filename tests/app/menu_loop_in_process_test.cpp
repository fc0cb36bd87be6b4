/*
 * Plays three runs in one process, the first as a new player and the next two by a bot from the
 * menu. Before each later run the player data in memory is replaced by what was read from disk, so
 * a run can only build on what the one before it saved. The completed run count and the last menu
 * line are then compared with the disk.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "app/autoplay_report.h"
#include "app/headless_run.h"
#include "app/start_up_fixture.h"

namespace game::testing {
namespace {

// The frames any one run of the loop may take, start-up included.
constexpr int kMenuLoopRunFrames = 60000;

class MenuLoopInProcessTest : public StartUpTest {
protected:
    // Steps frames, telling the report each one, until its runs have ended.
    void PlayUntilEnded(app::RunReport& report) {
        // The loop also ends when the frames run out, so callers must check RunEnded themselves.
        for (int step = 0; step < kMenuLoopRunFrames && !report.RunEnded(); ++step) {
            host_.Step();
            // The flag turns true once the start has ended in anything but a failure. `frame_`
            // belongs to the fixture, so frame numbers keep rising from one report to the next.
            report.Update(++frame_, ended.has_value() && *ended != StartEnd::Failed);
        }
    }
    static std::string LastMenuLine(const std::string& output) {
        const size_t at = output.rfind("menu: ");
        return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at + 1);
    }

    std::ostringstream out_;
    int64_t frame_ = 0;
};

TEST_F(MenuLoopInProcessTest, EachRunFromTheMenuPlaysOnTheSaveReadBackFromDisk) {
    {
        app::RunReport first(out_);
        BeginStart(false);
        PlayUntilEnded(first);
        ASSERT_TRUE(first.RunEnded()) << "the new player's first run; told:\n" << out_.str();
    }
    // `completed` counts the runs finished before this pass: 1 and then 2, so the loop plays the
    // second and third runs.
    for (int completed = 1; completed <= 2; ++completed) {
        std::optional<PlayerData> saved = LocalDatabaseManager::LoadPlayerData();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->CompletedRunCount, completed);
        DataManager::PlayerData = std::move(saved);
        // The bot plays the loop's run.
        app::AutoPlayReport bot(out_, {.runs = 1, .ownFolder = false, .statsOut = std::nullopt});
        bot.Prepare();
        app::RunReport next(out_, 1, true);
        PlayUntilEnded(next);
        bot.StopBot();
        ASSERT_TRUE(next.RunEnded()) << "run " << completed + 1 << "; told:\n" << out_.str();
    }
    std::optional<PlayerData> last = LocalDatabaseManager::LoadPlayerData();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->CompletedRunCount, 3);
    DataManager::PlayerData = std::move(last);
    std::ostringstream saved;
    app::PrintMenuLine(saved);
    EXPECT_EQ(LastMenuLine(out_.str()), saved.str()) << "the last menu told what the disk holds";
}

}  // namespace
}  // namespace game::testing
