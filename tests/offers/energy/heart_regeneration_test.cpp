// Regeneration: whole intervals with catch-up, the countdown, the energy pass's buffs, pause and resume,
// and clocks far ahead or set back.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/services/outside_services.h"
#include "engine/services/sandbox_local_notifications.h"
#include "heart_system_fixture.h"
#include "offers/passes/card_pass_service.h"
#include "services/notification_manager.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The sandbox notification service goes in while a test runs, so a test can plant a reminder and
// see whether the heart system cancelled it.
class HeartRegenerationTest : public testing::HeartSystemFixture {
protected:
    HeartRegenerationTest() {
        // The member's initializer has already run when this body starts, so a live sandbox is
        // installed, and it is in place before the notification manager is created.
        engine::OutsideServices::Install(
            std::static_pointer_cast<engine::LocalNotificationService>(reminders));
        engine::GameObject::Create("notifications")->AddComponent<NotificationManager>();
    }
    ~HeartRegenerationTest() override {
        // The installed service is static state that outlives the fixture, so an empty pointer is
        // put back for the next test.
        engine::OutsideServices::Install(std::shared_ptr<engine::LocalNotificationService>());
    }

    // A reminder under the full-energy id, as an earlier pause might have left.
    void LeaveFullEnergyReminder() {
        engine::NotificationChannel channel;
        channel.id = "energy";
        reminders->RegisterNotificationChannel(channel);
        engine::LocalNotification reminder;
        reminder.title = "full";
        reminders->SendNotificationWithExplicitID(reminder, "energy", HeartSystem::FullEnergyNotificationId);
    }
    bool ReminderHeld() { return reminders->Find(HeartSystem::FullEnergyNotificationId).has_value(); }

    std::shared_ptr<engine::SandboxLocalNotifications> reminders =
        std::make_shared<engine::SandboxLocalNotifications>();
};

// The interval is 1800 s: 4000 s hold two whole ones, so 2 + 2 = 4 points, and the 400 s left over
// stay on the clock.
TEST_F(HeartRegenerationTest, WholeIntervalsAreAddedAndThePartOfARunningOneCarriesOver) {
    Unlock(2);
    SetClock("2027-01-05 06:53:20");  // 4000 s ago
    hearts->UpdateHeartRecover();
    EXPECT_EQ(Balance(), 4);
    EXPECT_EQ(Clock(), "2027-01-05 07:53:20") << "moved on by 3600 s, not to now";

    // Clearing first limits the count below to the text written by the direct call and the one
    // tick within the 90 steps.
    texts.clear();
    hearts->UpdateCoolDownHeart();
    EXPECT_EQ(LastText(), "23:20") << "the next point in 1400 s";
    host.Step(90);
    EXPECT_EQ(texts.size(), 2u) << "once a second";
}

// Two seconds of the interval have passed, which leaves 1798 s, or 29:58. At 08:30:00 the elapsed
// 1802 s give one point, 4 to 5, which is the cap.
TEST_F(HeartRegenerationTest, TheCountdownAddsEachPointAsItFallsDueAndSaysFullAtTheCap) {
    Unlock(4);
    SetClock("2027-01-05 07:59:58");
    hearts->UpdateCoolDownHeart();
    EXPECT_EQ(LastText(), "29:58");
    SetUtc(testing::kHeartMorning + 1800);
    host.Step(61);
    EXPECT_EQ(Balance(), 5);
    EXPECT_EQ(LastText(), "ui_full");

    Unlock(0);
    // With no stored time there is nothing to measure from, so the countdown stores now, 09:00:00,
    // and shows a full interval without adding a point.
    SetClock("");
    SetUtc(testing::kHeartMorning + 3600);
    hearts->UpdateCoolDownHeart();
    EXPECT_EQ(Clock(), "2027-01-05 09:00:00") << "an unset clock starts at the countdown";
    EXPECT_EQ(LastText(), "30:00");
}

// The pass adds 3 to the cap of 5 and takes 1790 s off 1800; the 10 s that remain are raised to
// 60. The 150 s elapsed then hold two intervals, with 30 s to go.
TEST_F(HeartRegenerationTest, AnEnergyPassRaisesTheCapAndCutsTheIntervalToNoLessThanAMinute) {
    Unlock(2);
    SetClock("2027-01-05 07:57:30");  // 150 s ago
    RunEnergyPass(3, 1790);
    EXPECT_EQ(hearts->RecoveryCap(), 8);
    EXPECT_EQ(hearts->GetRecoverTime(), 60);
    CardPassService::NotifyCardPassChanged();
    EXPECT_EQ(Balance(), 4) << "the pass change catches up at once, in 60-s intervals";
    EXPECT_EQ(LastText(), "00:30");

    // From a base of 360 s, a deduction of 120 leaves 240, a negative one is ignored rather than
    // lengthening the wait, and 340 would leave 20, so the 60 s floor applies.
    hearts->HeartConfig->RecoverTime = 360;
    const struct {
        int deduction;
        int interval;
    } cases[] = {{120, 240}, {0, 360}, {-50, 360}, {340, 60}, {1000, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deduction);
        EXPECT_EQ(hearts->ApplyRecoverTimeDeduction(c.deduction), c.interval);
    }
}

TEST_F(HeartRegenerationTest, ThreeHoursPausedAreCaughtUpInOneChangeOnResume) {
    Unlock(0);
    SetClock("2027-01-05 08:00:00");
    hearts->UpdateCoolDownHeart();
    hearts->OnApplicationPause(true);
    // Planted after the pause, so that its absence at the end is the work of the resume, whatever
    // the pause itself scheduled.
    LeaveFullEnergyReminder();
    host.clock().Advance(3h);
    // Reset here so that the count covers the resume alone: the whole catch-up must arrive as one
    // change, not one for each point.
    heartChanges = 0;
    hearts->OnApplicationPause(false);
    EXPECT_EQ(Balance(), 5) << "six intervals, up to the cap";
    EXPECT_EQ(heartChanges, 1);
    EXPECT_EQ(LastText(), "ui_full");
    EXPECT_FALSE(ReminderHeld()) << "resuming cancels the reminder";
}

TEST_F(HeartRegenerationTest, ThePauseReminderIsCancelledWhenFullOrLocked) {
    Unlock(5);
    LeaveFullEnergyReminder();
    hearts->ScheduleFullEnergyNotification();
    EXPECT_FALSE(ReminderHeld());

    // Only 400 s have run, so the pause adds no point and must leave the clock as it is; moving it
    // to now would lose those seconds.
    Unlock(2);
    SetClock("2027-01-05 07:53:20");
    hearts->OnApplicationPause(true);
    EXPECT_EQ(Balance(), 2) << "under one interval";
    EXPECT_EQ(Clock(), "2027-01-05 07:53:20");

    DataManager::PlayerData->CompletedRunCount = 0;
    LeaveFullEnergyReminder();
    hearts->OnApplicationQuit();
    EXPECT_FALSE(ReminderHeld());
}

// The gap to 2100 is 2,303,308,800 s, more than a signed 32-bit integer holds, and gives 1,279,616
// intervals, of which the cap lets 3 count.
TEST_F(HeartRegenerationTest, AClockYearsAheadFillsWithoutOverflowAndAClockSetBackCountsAsNow) {
    Unlock(2);
    SetClock("2027-01-05 08:00:00");
    const int64_t year2100 = 4'102'444'800;  // 2100-01-01 00:00:00 UTC
    SetUtc(year2100);
    hearts->UpdateHeartRecover();
    EXPECT_EQ(Balance(), 5);

    ASSERT_TRUE(hearts->TrySpendEnergy(3));
    EXPECT_EQ(Clock(), "2100-01-01 00:00:00");
    // The stored time is now some seventy years ahead. It is pulled back to now, which adds no
    // points and keeps the next one at most an interval away.
    SetUtc(testing::kHeartMorning);
    hearts->UpdateHeartRecover();
    EXPECT_EQ(Balance(), 2);
    EXPECT_EQ(Clock(), "2027-01-05 08:00:00") << "a clock ahead of now is stored as now";
    hearts->UpdateCoolDownHeart();
    EXPECT_EQ(LastText(), "30:00") << "one interval, not seventy years";
}

TEST_F(HeartRegenerationTest, NothingRegeneratesWithoutAClockAtTheCapOrWhileLocked) {
    Unlock(2);
    hearts->UpdateHeartRecover();
    EXPECT_EQ(Balance(), 2) << "no clock";

    // A day is 48 intervals, yet a balance of 7 over a cap of 5 neither grows nor is cut back to
    // the cap.
    Unlock(7);
    SetClock("2027-01-04 08:00:00");
    hearts->UpdateHeartRecover();
    EXPECT_EQ(Balance(), 7) << "above the cap after a grant";

    DataManager::PlayerData->CompletedRunCount = 0;
    // An empty balance is well below the cap, so the cap cannot be what holds it at 0 here.
    DataManager::PlayerData->CurrentHeart = 0;
    hearts->UpdateHeartRecover();
    hearts->UpdateCoolDownHeart();
    EXPECT_EQ(Balance(), 0) << "locked";
}

}  // namespace
}  // namespace game
