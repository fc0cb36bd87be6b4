/*
 * Drives a page of double speed cheats through DebugConsole, reading rows as text and writing or
 * pressing them by member name, then checks the effect on the player record, X2SpeedService and
 * CardPassService. The fixture registers the page and records its change notices from two sources,
 * the console's own signal and the page's PropertyChanged. Time comes from the host's clock, which
 * a test moves forward with Pass.
 */
#include "development_tool/debug_console_options.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "config/presentation/game_feel_config_so.h"
#include "config/progression_unlock/game_speed_progression_unlock_config.h"
#include "data/records/card_type.h"
#include "data/save_file_writer.h"
#include "engine/debug_console/debug_console.h"
#include "offers/passes/card_pass_service.h"
#include "offers/x2_speed/x2_speed_service.h"
#include "progression/progression_bar_fixture.h"

namespace game {
namespace {

using engine::DebugConsole;

// A new account with double speed unlocked, the page registered as at start, and every notice heard.
class DebugConsoleOptionsTest : public testing::ProgressionBarFixture {
protected:
    DebugConsoleOptionsTest() {
        auto x2 = std::make_shared<GameSpeedProgressionUnlockConfig>();
        x2->Speeds = GameSpeedOption::X2;
        Milestones() = {testing::TargetMilestone(3, 1, 1, x2)};
        // Listing milestone 3 here is what makes CheatX2Unlocked read True; the first test empties
        // the list to see it turn False.
        Player().UnlockedProgressionMilestoneIds = {3};
        holder->GameFeelConfig = std::make_shared<GameFeelConfigSO>();
        // Registering comes before Instance is read, as the fixture keeps that pointer for direct
        // calls and for the second notice.
        DebugConsoleOptions::Register();
        page = DebugConsoleOptions::Instance();
        consoleNotices = DebugConsole::OptionChanged().Connect(engine::Delegate<const std::string&>::Closure(
            [this](const std::string& name) { console.push_back(name); }));
        page->PropertyChanged += MulticastDelegate<const std::string&>::Handler::Closure(
            [this](const std::string& name) { standard.push_back(name); });
    }
    // The console closure captures this fixture, so the connection is cut before the vectors it
    // fills are destroyed.
    ~DebugConsoleOptionsTest() override {
        consoleNotices.Disconnect();
        X2SpeedService::ResetOnPlay();
        SaveFileWriter::Shared().Drain();  // the saves end before the data folder goes
    }

    void Pass(int seconds) { host.clock().Step(std::chrono::seconds(seconds)); }
    static std::string Status() { return DebugConsole::Read("CheatX2Status"); }
    static std::string Fund() { return DebugConsole::Read("CheatX2Fund"); }
    static int64_t SpeedCardEnd() { return CardPassService::GetEndTimeSeconds(CardType::SpeedCard); }

    DebugConsoleOptions* page = nullptr;
    engine::Connection consoleNotices;
    std::vector<std::string> console;
    std::vector<std::string> standard;
};

TEST_F(DebugConsoleOptionsTest, ThePageListsItsThirteenMembersInSortOrderUnderOneCategory) {
    const std::vector<std::string> expected = {"CheatX2Unlocked",
                                               "CheatX2Status",
                                               "CheatX2Fund",
                                               "CheatX2FundMinutes",
                                               "CheatX2Fund10Seconds",
                                               "CheatX2FundEmpty",
                                               "CheatX2Skip10Minutes",
                                               "CheatX2Skip1Hour",
                                               "CheatX2GiveAdReward",
                                               "CheatX2SpeedCardOn",
                                               "CheatX2SpeedCardExpireSoon",
                                               "CheatX2SpeedCardOff",
                                               "CheatX2ResetStarter"};
    std::vector<std::string> listed;
    for (const engine::DebugOption& option : DebugConsole::Options()) {
        EXPECT_EQ(option.category, "Cheats - X2 Speed");
        listed.push_back(option.member);
    }
    // Compares the whole console, not just this page: an option registered from elsewhere, or a
    // changed sort order, fails here.
    EXPECT_EQ(listed, expected);
    engine::DebugOption minutes;
    ASSERT_TRUE(DebugConsole::TryGetOption("CheatX2FundMinutes", minutes));
    EXPECT_EQ(minutes.displayName, "Set fund (minutes)");
    EXPECT_EQ(minutes.kind, engine::DebugOptionKind::EditableInt);
    EXPECT_EQ(DebugConsole::Read("CheatX2Unlocked"), "True");
    // The row is worked out from the record at each read, so the change shows without any notice.
    Player().UnlockedProgressionMilestoneIds = {};
    EXPECT_EQ(DebugConsole::Read("CheatX2Unlocked"), "False");
}

struct FundCase {
    int64_t written;
    const char* minutes;
    const char* fund;
    const char* status;
};

TEST_F(DebugConsoleOptionsTest, WritingMinutesSetsTheFundAndNegativesEmptyIt) {
    // The fund reads as minutes and seconds with no hours part, so 130 minutes is 130:00. Negative
    // input is cut to 0, and -5 then reads the same as 0.
    const FundCase cases[] = {{7, "7", "07:00", "Fund draining"},
                              {-5, "0", "00:00", "Out of fund (ad offer)"},
                              {0, "0", "00:00", "Out of fund (ad offer)"},
                              {130, "130", "130:00", "Fund draining"}};
    for (const FundCase& c : cases) {
        ASSERT_TRUE(DebugConsole::Write("CheatX2FundMinutes", c.written));
        EXPECT_EQ(DebugConsole::Read("CheatX2FundMinutes"), c.minutes) << c.written;
        EXPECT_EQ(Fund(), c.fund) << c.written;
        EXPECT_EQ(Status(), c.status) << c.written;
    }
    // Every change announces the three rows, in order, on both notices.
    const std::vector<std::string> once = {"CheatX2Status", "CheatX2Fund", "CheatX2FundMinutes"};
    // Four writes with three rows each make 12. The write of 0 follows one that already emptied
    // the fund, so an unchanged value is announced as well.
    ASSERT_EQ(console.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(console.begin(), console.begin() + 3), once);
    EXPECT_EQ(standard, console);

    ASSERT_TRUE(DebugConsole::Invoke("CheatX2Fund10Seconds"));
    EXPECT_EQ(Fund(), "00:10");
    // The clock now stands exactly at the end time, and that already counts as out of fund.
    Pass(10);
    EXPECT_EQ(Status(), "Out of fund (ad offer)");
}

TEST_F(DebugConsoleOptionsTest, SkippingMovesTheEndEarlierButNotWhileTheCardRunsOrTheGiftWaits) {
    // Skipping 10 minutes of a 4 minute fund stops at 00:00 and doesn't go negative.
    ASSERT_TRUE(DebugConsole::Write("CheatX2FundMinutes", 4));
    ASSERT_TRUE(DebugConsole::Invoke("CheatX2Skip10Minutes"));
    EXPECT_EQ(Fund(), "00:00");
    EXPECT_EQ(Status(), "Out of fund (ad offer)");

    struct Refusal {
        const char* name;
        bool card;
        bool starter;
    };
    for (const Refusal& refusal : {Refusal{"card", true, false}, Refusal{"starter", false, true}}) {
        // Three hours are more than the skip takes, so a skip that wrongly went through would show
        // as an end time one hour earlier.
        page->SetX2FundSeconds(3 * 3600);
        Player().CardPassEndTimes->Set(CardType::SpeedCard,
                                       refusal.card ? CardPassService::NowSeconds() + 60 : 0);
        Player().X2SpeedStarterPending = refusal.starter;
        const int64_t end = Player().X2SpeedEndTimeSeconds;
        // Drops the notices caused by the setup above, so that the check for an empty list is
        // about the skip alone.
        console.clear();
        // Invoke returns true even though the skip is refused; the refusal shows in the unchanged
        // end time and the missing notices.
        ASSERT_TRUE(DebugConsole::Invoke("CheatX2Skip1Hour"));
        EXPECT_EQ(Player().X2SpeedEndTimeSeconds, end) << refusal.name;
        EXPECT_TRUE(console.empty()) << refusal.name;
    }
}

TEST_F(DebugConsoleOptionsTest, TheAdRewardGrantsAPendingStarterFirst) {
    // The grant leaves the starter pending, with the status asking for a first press.
    ASSERT_TRUE(X2SpeedService::TryGrantStarter());
    EXPECT_EQ(Status(), "Gift waiting for first press");
    ASSERT_TRUE(DebugConsole::Invoke("CheatX2GiveAdReward"));
    EXPECT_FALSE(Player().X2SpeedStarterPending);
    // The pending starter is turned into fund and the ad minutes are added on top, so neither is
    // lost; the source then names the ad, the later of the two.
    EXPECT_EQ(X2SpeedService::BalanceSeconds(),
              int64_t{X2SpeedService::StarterMinutes() + X2SpeedService::AdMinutes()} * 60);
    EXPECT_EQ(Player().X2SpeedFundSource, "ad");

    // Reset: the starter is offered again as on a new account.
    ASSERT_TRUE(DebugConsole::Invoke("CheatX2ResetStarter"));
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 0);
    EXPECT_FALSE(Player().X2SpeedFundSource.has_value());
    EXPECT_TRUE(X2SpeedService::TryGrantStarter());
}

TEST_F(DebugConsoleOptionsTest, TheSpeedCardButtonsSetItsEndFromNow) {
    int passChanges = 0;
    // Kept in a variable because the same handler is needed again to remove it. It refers to a
    // local counter, so it has to be off the static delegate before the test returns.
    const auto counter = MulticastDelegate<>::Handler::Closure([&passChanges] { ++passChanges; });
    CardPassService::OnCardPassChanged += counter;
    struct CardCase {
        const char* member;
        int64_t fromNow;
        bool vip;
    };
    // 1,296,000 seconds are 15 days of 86,400. Off sets the end one second into the past, which is
    // enough for IsVip to be false.
    const CardCase cases[] = {{"CheatX2SpeedCardOn", 1'296'000, true},
                              {"CheatX2SpeedCardExpireSoon", 15, true},
                              {"CheatX2SpeedCardOff", -1, false}};
    for (const CardCase& c : cases) {
        ASSERT_TRUE(DebugConsole::Invoke(c.member));
        // An exact comparison works because the test doesn't step the clock between the press and
        // this read.
        EXPECT_EQ(SpeedCardEnd(), CardPassService::NowSeconds() + c.fromNow) << c.member;
        EXPECT_EQ(X2SpeedService::IsVip(), c.vip) << c.member;
    }
    EXPECT_EQ(passChanges, 3);
    CardPassService::OnCardPassChanged -= counter;

    // A record without a table of pass end times is left alone.
    Player().CardPassEndTimes.reset();
    console.clear();
    ASSERT_TRUE(DebugConsole::Invoke("CheatX2SpeedCardOn"));
    EXPECT_FALSE(Player().CardPassEndTimes.has_value());
    EXPECT_TRUE(console.empty());
}

TEST_F(DebugConsoleOptionsTest, WithoutASaveRecordRowsReadEmptyAndButtonsDoNothing) {
    DataManager::PlayerData.reset();
    EXPECT_EQ(Status(), "no data");
    EXPECT_EQ(Fund(), "00:00");
    EXPECT_EQ(DebugConsole::Read("CheatX2FundMinutes"), "0");
    for (const char* member : {"CheatX2Fund10Seconds", "CheatX2GiveAdReward", "CheatX2SpeedCardOn",
                               "CheatX2Skip1Hour", "CheatX2ResetStarter"})
        EXPECT_TRUE(DebugConsole::Invoke(member));
    // Still no data after the presses: none of these buttons creates a record as a side effect.
    EXPECT_EQ(Status(), "no data");
}

}  // namespace
}  // namespace game
