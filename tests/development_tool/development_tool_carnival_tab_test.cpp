/*
 * Presses the controls of the Carnival tab by their labels and reads the effect from the carnival
 * service, its tasks and the status line. The tab reports the service's debug status, with a fixed
 * prefix in front when an operation was refused. The service and the save record are shared static
 * state, so the table of buttons restarts the event before each press, while the table of number
 * rows relies on each case starting from the value the previous one left. Two further tests cover
 * a carnival that is not ready and the button that opens its screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/layer_type.h"
#include "development_tool/development_tool_event_tabs_fixture.h"
#include "engine/platform/player_prefs.h"
#include "screens/carnival/mm_carnival_button.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Stands before the debug status when an operation was refused; the trailing space separates the
// two.
constexpr const char* kPrefix = "Không làm được (sự kiện chưa chạy hoặc đã kết thúc). ";

class DevelopmentToolCarnivalTabTest : public testing::DevelopmentToolEventTabsTest {
protected:
    // The base fixture is complete when this body runs, so the tool exists and the tab can be
    // opened at once.
    DevelopmentToolCarnivalTabTest() { Open("Carnival"); }

    // The event begun again today, at day 1 on the real clock, with no progress.
    static void Restart() {
        Carnival().ResetForDebug();
        ASSERT_TRUE(Carnival().Refresh(true));
    }
    static bool Claimed(const char* id) { return Task(id).Claimed; }
    static int Progress(const char* id) { return Task(id).Progress; }
};

TEST_F(DevelopmentToolCarnivalTabTest, TheTabShowsItsSectionsInOrderWithTheStatusOfTheEvent) {
    EXPECT_EQ(tool->Status(), Carnival().DebugStatus());
    // The line above shows that the tool repeats the service's text; this one pins the text
    // itself.
    EXPECT_EQ(tool->Status(), "Ngày 1 • Cup 0/18 • Đang chạy • lệch giờ 0 ngày");
    std::vector<std::string> shown;
    for (const DevelopmentToolControl& control : tool->Controls()) {
        // Controls() also lists titles, number rows and controls outside the tab, so three
        // conditions single out the operation buttons.
        if (control.inContent && control.kind == DevelopmentToolControlKind::Button &&
            control.row == "CarnivalButtons")
            shown.push_back(control.label);
    }
    // The labels carry the starting values of the number rows: 1 day to advance, 10 cups to add
    // and day 1 for the tasks.
    const std::vector<std::string> expected = {
        "TUA 1 NGÀY",           "KẾT THÚC SỰ KIỆN",  "+10 CUP",           "ĐỦ HẾT CUP",
        "XONG NV NGÀY 1",       "ĐÃ NHẬN NV NGÀY 1", "XONG MỌI NHIỆM VỤ", "ĐÃ NHẬN MỌI NV XONG",
        "RESET TIẾN ĐỘ",        "RESET TOÀN BỘ",     "VỀ GIỜ THẬT",       "MỞ UI CARNIVAL",
        "GIẢ LẬP QUICK PATROL", "RESET CỜ TỰ MỞ"};
    EXPECT_EQ(shown, expected);
    for (const char* title :
         {"1. Thời gian", "2. Cộng cup", "3. Nhiệm vụ", "4. Reset", "5. Giao diện & sự kiện"})
        EXPECT_NE(tool->FindControl(title), nullptr) << title;
    EXPECT_EQ(tool->FindControl("MỞ KHOÁ NGAY & KHỞI TẠO"), nullptr)
        << "only while the carnival is not ready";
}

// One edit of a number row, made either by typing or by a step button; the pointer for the other
// way is null.
struct CarnivalNumberCase {
    const char* row;
    const char* typed;  // none: the step button `step` pressed instead
    const char* step;
    // The number in the field after clamping, which is also the one in the button's label.
    int shown;
    const char* button;  // the label of a button that follows the row
};

// Days to advance and the task day run from 1 to 7, cups from 1 to 1000. Values outside are pulled
// to the nearer end, and text that is no whole number leaves the row as it was.
TEST_F(DevelopmentToolCarnivalTabTest, NumberRowsClampAtBothEndsAndRelabelTheirButtons) {
    // Order matters, as each case starts from the last value of its row. The cup row starts at 10,
    // so + 5 gives 15; 5000 becomes 1000, where another + 5 changes nothing; 2 - 5 would be -3 and
    // becomes 1. Spaces and a plus sign are accepted, so " +3 " is 3. Eleven-digit numbers do not
    // fit 32 bits, yet they land on 1 or 7 by their sign instead of wrapping. "1e3" is not read as
    // 1000, so the 7 before it stays.
    const CarnivalNumberCase cases[] = {
        {"Số ngày", "0", nullptr, 1, "TUA 1 NGÀY"},
        {"Số ngày", "9", nullptr, 7, "TUA 7 NGÀY"},
        {"Số ngày", "letters", nullptr, 7, "TUA 7 NGÀY"},
        {"Số ngày", " +3 ", nullptr, 3, "TUA 3 NGÀY"},
        {"Số ngày", "-2", nullptr, 1, "TUA 1 NGÀY"},
        {"Số ngày", nullptr, "- 1", 1, "TUA 1 NGÀY"},
        {"Số cup", nullptr, "+ 5", 15, "+15 CUP"},
        {"Số cup", "5000", nullptr, 1000, "+1000 CUP"},
        {"Số cup", nullptr, "+ 5", 1000, "+1000 CUP"},
        {"Số cup", "2", nullptr, 2, "+2 CUP"},
        {"Số cup", nullptr, "- 5", 1, "+1 CUP"},
        {"Ngày", "7", nullptr, 7, "ĐÃ NHẬN NV NGÀY 7"},
        {"Ngày", nullptr, "+ 1", 7, "XONG NV NGÀY 7"},
        {"Ngày", "-99999999999", nullptr, 1, "XONG NV NGÀY 1"},
        {"Ngày", "99999999999", nullptr, 7, "XONG NV NGÀY 7"},
        {"Ngày", "1e3", nullptr, 7, "XONG NV NGÀY 7"},
    };
    for (const CarnivalNumberCase& c : cases) {
        if (c.typed != nullptr) {
            Type(c.row, c.typed);
        } else {
            ASSERT_TRUE(PressStep(c.row, c.step)) << c.row << " " << c.step;
        }
        EXPECT_EQ(NumberInput(c.row)->text(), std::to_string(c.shown))
            << c.row << " " << (c.typed ? c.typed : c.step);
        EXPECT_EQ(Caption(c.button), c.button) << c.row;
    }
    // The values stay for the next build of the tab.
    tool->SelectTab("Carnival");
    // The last cup case left 1 and the last day case left 7; a rebuilt tab must show these and not
    // the starting 10 and 1.
    EXPECT_EQ(NumberInput("Số cup")->text(), "1");
    EXPECT_NE(tool->FindControl("XONG NV NGÀY 7"), nullptr);
}

// One button with the state it starts from and the effect it must have.
struct CarnivalButtonCase {
    const char* button;
    std::function<void()> prepare;  // on an event begun today
    std::function<void()> check;
    // True for operations that need a running event. The resets, the return to real time and the
    // simulated patrol work after the end too.
    bool refusedOnceEnded;
};

TEST_F(DevelopmentToolCarnivalTabTest, EachButtonRunsItsOperationAndSaysWhenTheEndedEventRefusedIt) {
    const std::string autoOpen = MMCarnivalButton::AutoOpenDayKey;
    // Set by a prepare step and read by the matching check, because the start day is known only
    // after the restart.
    int64_t startDay = 0;
    int patrols = 0;
    // Kept in a variable so that the same listener can be unregistered at the end; it holds a
    // reference to the local counter and must not outlive it.
    const EventManager::Listener patrolListener = EventManager::Listener::Closure([&patrols] { ++patrols; });
    EventManager::Register(EventName::QuickPatrolCompleted, patrolListener);
    const CarnivalButtonCase cases[] = {
        {"TUA 1 NGÀY", [] {},
         [] {
             // Advancing shifts the event's own clock by an offset of one day, which turns day 1
             // into day 2.
             EXPECT_EQ(Carnival().DebugOffsetSeconds(), CarnivalService::SecondsPerDay);
             EXPECT_EQ(Carnival().CurrentDay(), 2);
         },
         true},
        {"KẾT THÚC SỰ KIỆN", [] {}, [] { EXPECT_FALSE(Carnival().IsRunning()); }, true},
        {"+10 CUP", [] {},
         [] {
             // Cups come from whole tasks: 3 + 4 = 7 is short of 10, so the 5-cup task is taken as
             // well and the total is 12. The third day's task is then left alone.
             EXPECT_EQ(Carnival().GetCups(), 12) << "tasks of 3, 4 and 5 cups, by day, until 10 are reached";
             EXPECT_FALSE(Claimed("d3_gems"));
             EXPECT_EQ(Progress("d2_runs"), 3);
         },
         true},
        {"ĐỦ HẾT CUP", [] {}, [] { EXPECT_EQ(Carnival().GetCups(), 18); }, true},
        {"XONG NV NGÀY 1", [] {},
         [] {
             EXPECT_EQ(Progress("d1_kill"), 10);
             EXPECT_EQ(Progress("d1_patrol"), 3);
             EXPECT_EQ(Progress("d2_runs"), 0);
             EXPECT_FALSE(Claimed("d1_kill")) << "claimable, not claimed";
         },
         true},
        {"ĐÃ NHẬN NV NGÀY 1",
         [] {
             // Two tasks are complete, but only one belongs to day 1, so the press claims that one
             // and adds its 3 cups.
             Task("d1_kill").Progress = 10;
             Task("d2_runs").Progress = 3;
         },
         [] {
             EXPECT_TRUE(Claimed("d1_kill"));
             EXPECT_FALSE(Claimed("d1_patrol")) << "not complete";
             EXPECT_FALSE(Claimed("d2_runs")) << "another day";
             EXPECT_EQ(Carnival().GetCups(), 3);
         },
         true},
        {"XONG MỌI NHIỆM VỤ", [] {},
         [] {
             EXPECT_EQ(Progress("d2_runs"), 3);
             EXPECT_EQ(Progress("d3_gems"), 5);
             // Completing tasks gives no cups; they arrive only when a task is claimed.
             EXPECT_EQ(Carnival().GetCups(), 0);
         },
         true},
        {"ĐÃ NHẬN MỌI NV XONG",
         [] {
             Task("d1_kill").Progress = 10;
             Task("d2_runs").Progress = 3;
         },
         [] {
             EXPECT_TRUE(Claimed("d1_kill"));
             EXPECT_TRUE(Claimed("d2_runs"));
             EXPECT_FALSE(Claimed("d3_gems"));
             // The two complete tasks are worth 3 + 5 = 8 cups; an unfinished one is passed over.
             EXPECT_EQ(Carnival().GetCups(), 8);
         },
         true},
        {"RESET TIẾN ĐỘ",
         [&startDay] {
             Task("d1_kill").Progress = 4;
             startDay = Carnival().SaveData()->StartDayTimestamp;
         },
         [&startDay] {
             EXPECT_EQ(Progress("d1_kill"), 0);
             // Only the progress is wiped; the event goes on from the same start day.
             EXPECT_EQ(Carnival().SaveData()->StartDayTimestamp, startDay);
         },
         false},
        {"RESET TOÀN BỘ",
         [] {
             // The shift of three days lets the check show that the full reset clears the clock
             // offset as well as the progress.
             ASSERT_TRUE(Carnival().TryAdvanceDaysForDebug(3));
             Task("d1_kill").Progress = 4;
         },
         [] {
             EXPECT_EQ(Carnival().DebugOffsetSeconds(), 0);
             EXPECT_TRUE(Carnival().IsRunning()) << "begun again";
             EXPECT_EQ(Carnival().CurrentDay(), 1);
             EXPECT_EQ(Progress("d1_kill"), 0);
         },
         false},
        {"VỀ GIỜ THẬT", [] { ASSERT_TRUE(Carnival().TryAdvanceDaysForDebug(2)); },
         [] {
             // Two days ahead was day 3; without the offset the same event is back at day 1, with
             // no new start needed.
             EXPECT_EQ(Carnival().DebugOffsetSeconds(), 0);
             EXPECT_EQ(Carnival().CurrentDay(), 1);
         },
         false},
        {"GIẢ LẬP QUICK PATROL", [&patrols] { patrols = 0; },
         [&patrols] {
             // One press raises the event once; prepare set the counter to zero for this.
             EXPECT_EQ(patrols, 1);
             EXPECT_EQ(Progress("d1_patrol"), 1) << "the carnival's quick-patrol task heard it";
         },
         false},
        {"RESET CỜ TỰ MỞ", [&autoOpen] { engine::PlayerPrefs::SetInt(autoOpen, 20000); },
         [&autoOpen] { EXPECT_FALSE(engine::PlayerPrefs::HasKey(autoOpen)); }, false},
    };
    // Each button is pressed twice, once on a running event and once on an ended one, both from a
    // fresh start so that nothing carries over from the press before.
    for (const CarnivalButtonCase& c : cases) {
        Restart();
        c.prepare();
        ASSERT_TRUE(tool->Press(c.button)) << c.button;
        c.check();
        EXPECT_EQ(tool->Status(), Carnival().DebugStatus()) << c.button;

        Restart();
        ASSERT_TRUE(Carnival().TryFinishEventForDebug());
        // On the ended event only the status is compared. Finishing an event that is already
        // finished counts as refused, too.
        ASSERT_TRUE(tool->Press(c.button)) << c.button;
        const std::string prefix = c.refusedOnceEnded ? kPrefix : "";
        EXPECT_EQ(tool->Status(), prefix + Carnival().DebugStatus()) << c.button;
    }
    EventManager::UnRegister(EventName::QuickPatrolCompleted, patrolListener);
}

TEST_F(DevelopmentToolCarnivalTabTest, ALockedCarnivalIsUnlockedAndStartedFromTheTab) {
    // Service, saved carnival and run count are all put back, so that nothing of the fixture's
    // running event remains.
    CarnivalRuntime::Clear();
    DataManager::PlayerData->CarnivalData = CarnivalSaveData{};
    DataManager::PlayerData->CompletedRunCount = 2;
    // The tab is built when selected, so changes made behind it show only after selecting it
    // again.
    tool->SelectTab("Carnival");
    EXPECT_NE(
        tool->FindControl("Carnival — Chưa sẵn sàng (chưa vào game, chưa đủ run mở khoá hoặc config tắt)."),
        nullptr);
    EXPECT_EQ(tool->FindControl("TUA 1 NGÀY"), nullptr);

    ASSERT_TRUE(tool->Press("MỞ KHOÁ NGAY & KHỞI TẠO"));
    // The run count is raised exactly to the configured threshold, not just by one.
    EXPECT_EQ(DataManager::PlayerData->CompletedRunCount, carnival->UnlockCompletedRuns);
    ASSERT_NE(CarnivalRuntime::Service, nullptr);
    EXPECT_TRUE(Carnival().IsRunning());
    EXPECT_EQ(tool->Status(), Carnival().DebugStatus());
    EXPECT_NE(tool->FindControl("TUA 1 NGÀY"), nullptr) << "the tab is built again";

    // More runs than needed stay; a switched-off carnival cannot be started.
    carnival->Enabled = false;
    // The count is only ever raised to the threshold, so 40 is kept. The unlock button shows again
    // because the configuration is off, however many runs there are.
    DataManager::PlayerData->CompletedRunCount = 40;
    tool->SelectTab("Carnival");
    ASSERT_TRUE(tool->Press("MỞ KHOÁ NGAY & KHỞI TẠO"));
    EXPECT_EQ(DataManager::PlayerData->CompletedRunCount, 40);
    EXPECT_EQ(tool->Status(), "Vẫn chưa khởi tạo được: config Carnival đang tắt hoặc chưa gán.");
    EXPECT_NE(tool->FindControl("MỞ KHOÁ NGAY & KHỞI TẠO"), nullptr);
}

TEST_F(DevelopmentToolCarnivalTabTest, TheScreenButtonClosesTheToolOverTheCarnivalOrSaysWhyNot) {
    ASSERT_TRUE(tool->Press("MỞ UI CARNIVAL"));
    EXPECT_EQ(tool->Status(), kPrefix + Carnival().DebugStatus()) << "no screen manager yet";
    // A refused opening leaves the tool on screen, so that the reason can be read.
    EXPECT_TRUE(tool->EditorShown());

    LayerManager* layers = MakeScreens({LayerType::CarnivalLayer});
    ASSERT_TRUE(tool->Press("MỞ UI CARNIVAL"));
    // The screen needs several frames to come up, so it is looked for only after this step.
    host.Step(kFramesPerScreenGroup);
    EXPECT_TRUE(layers->GetShowingLayerTypes().contains(LayerType::CarnivalLayer));
    // The tool lies above the screens and has to close for the carnival to be seen.
    EXPECT_FALSE(tool->EditorShown());
    EXPECT_EQ(tool->Status(), Carnival().DebugStatus());
}

}  // namespace
}  // namespace game
