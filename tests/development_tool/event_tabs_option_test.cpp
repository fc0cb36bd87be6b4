#include <gtest/gtest.h>

#include <string>

#include "support/ostiv_job.h"
#include "support/returning_player_job.h"

namespace game::testing {
namespace {

// A player back from the first run opens the Carnival tab: the carnival, which five runs unlock, is unlocked
// and started from the tool, its clock moved two days on and every cup handed out, as the quit line tells.
using EventTabsOptionTest = ReturningPlayerJobTest;

TEST_F(EventTabsOptionTest, TheCarnivalTabStartsTheCarnivalAndItsButtonsReachTheService) {
    const JobRun locked = RunOstivJob(Offline(), CopyOfPlayer("locked").string(),
                                      "--seed 7 --dev-tool Carnival --press 'TUA 1 NGÀY'", std::nullopt);
    EXPECT_EQ(locked.exitCode, 2) << locked.output;
    EXPECT_TRUE(locked.Told("press: TUA 1 NGÀY not found at frame")) << "not before it is unlocked";

    const JobRun run = RunOstivJob(
        Offline(), CopyOfPlayer("carnival").string(),
        "--seed 7 --dev-tool Carnival --press 'MỞ KHOÁ NGAY & KHỞI TẠO,+ 1,TUA 2 NGÀY,ĐỦ HẾT CUP'",
        std::nullopt);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("dev-tool: Carnival tab shown")) << run.output;
    EXPECT_TRUE(run.Told("press: MỞ KHOÁ NGAY & KHỞI TẠO at frame")) << run.output;
    EXPECT_TRUE(run.Told("dev-tool: status Ngày 1 • Cup 0/")) << run.output;
    EXPECT_TRUE(run.Told("dev-tool: status Ngày 3 • Cup 0/")) << run.output;
    EXPECT_TRUE(run.Told(" • Đang chạy • lệch giờ 2 ngày")) << run.output;
    // Every cup of the carnival handed out: "cups M/M".
    const std::string quit = "carnival: day 3/7 cups ";
    const size_t at = run.output.find(quit);
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string cups =
        run.output.substr(at + quit.size(), run.output.find(' ', at + quit.size()) - at - quit.size());
    const size_t slash = cups.find('/');
    ASSERT_NE(slash, std::string::npos) << cups;
    EXPECT_EQ(cups.substr(0, slash), cups.substr(slash + 1)) << run.output;
    EXPECT_NE(cups.substr(0, slash), "0") << run.output;
}

}  // namespace
}  // namespace game::testing
