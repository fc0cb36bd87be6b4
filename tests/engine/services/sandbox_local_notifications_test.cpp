/*
 * Checks the life of a sandboxed local notification from scheduling through delivery, cancelling
 * and reload. The fixture pairs a test host, whose clock the tests move by hand, with a sandbox
 * that already has a channel, because sending on an unregistered one stores nothing. Delivery
 * depends on the fire time and the host's local clock, so a test advances the clock and then asks
 * for the status. Scheduled entries also go to a persistent file, and a second sandbox object that
 * reads it plays the part of a restart.
 */
#include "engine/services/sandbox_local_notifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/test_host.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class SandboxLocalNotificationsTest : public ::testing::Test {
protected:
    // 2026-01-01 00:00 UTC, two hours ahead locally.
    TestHost host_{{.utcOffset = std::chrono::minutes{120}}};
    // Declared after host_, so it is built once the host exists and destroyed before the host
    // goes.
    SandboxLocalNotifications sandbox_;

    void SetUp() override {
        sandbox_.RegisterNotificationChannel({"channel", "Channel", "", "", NotificationImportance::Default});
    }

    // Fires at local 03:00 on the host's first day, an hour after its start.
    static LocalNotification InAnHour(const std::string& title) {
        return {.title = title,
                .text = "text",
                .smallIcon = "small",
                .largeIcon = "large",
                .fireTime = DateTime(2026, 1, 1, 3, 0, 0, 0, DateTimeKind::Local),
                .repeatInterval = TimeSpan::FromHours(168)};
    }
};

TEST_F(SandboxLocalNotificationsTest, AnIdIsUnknownThenScheduledThenDeliveredOnceTheLocalClockPassesIt) {
    EXPECT_EQ(sandbox_.CheckScheduledNotificationStatus(7), NotificationStatus::Unknown);
    sandbox_.SendNotificationWithExplicitID(InAnHour("first"), "channel", 7);
    EXPECT_EQ(sandbox_.CheckScheduledNotificationStatus(7), NotificationStatus::Scheduled);
    // The host starts at 00:00 UTC, which is 02:00 local, so 59 minutes lead to 02:59 and one more
    // to 03:00, the fire time. Measured in UTC the wait would be three hours.
    host_.clock().Advance(59min);
    EXPECT_EQ(sandbox_.CheckScheduledNotificationStatus(7), NotificationStatus::Scheduled)
        << "local, not UTC";
    EXPECT_TRUE(sandbox_.Shown().empty());
    host_.clock().Advance(1min);
    EXPECT_EQ(sandbox_.CheckScheduledNotificationStatus(7), NotificationStatus::Delivered);
    EXPECT_EQ(sandbox_.Shown(), std::vector<int>{7});
    sandbox_.UpdateScheduledNotification(7, InAnHour("late"), "channel");
    EXPECT_EQ(sandbox_.Find(7)->notification.title, "first") << "a delivered one is not updated";
    sandbox_.CancelNotification(7);
    EXPECT_EQ(sandbox_.CheckScheduledNotificationStatus(7), NotificationStatus::Unknown);

    sandbox_.SetApiLevel(22);
    sandbox_.SendNotificationWithExplicitID(InAnHour("old device"), "channel", 8);
    EXPECT_EQ(sandbox_.CheckScheduledNotificationStatus(8), NotificationStatus::Unavailable);
}

TEST_F(SandboxLocalNotificationsTest, WhatIsScheduledSurvivesARestartAndAnUnreadableFileHoldsNothing) {
    sandbox_.SendNotificationWithExplicitID(InAnHour("kept"), "channel", 20830);
    sandbox_.SendNotificationWithExplicitID(InAnHour("gone"), "channel", 30800);
    sandbox_.UpdateScheduledNotification(20830, InAnHour("updated"), "channel");
    sandbox_.CancelNotification(30800);
    {
        // sandbox_ is still alive here, so the new object can find the entry only if the changes
        // were stored when they were made, not on destruction.
        SandboxLocalNotifications restarted;
        ASSERT_EQ(restarted.All().size(), 1u);
        const auto held = restarted.Find(20830);
        ASSERT_TRUE(held);
        EXPECT_EQ(held->notification, InAnHour("updated"));
        EXPECT_EQ(held->channelId, "channel");
        EXPECT_FALSE(held->delivered);
    }

    // The text is well-formed JSON whose id is a string, so this covers an entry of the wrong type
    // rather than a syntax error.
    ASSERT_TRUE(PersistentFiles::WriteText(SandboxLocalNotifications::kFileName,
                                           R"({"notifications":[{"id":"not a number"}]})"));
    LogCapture log;
    SandboxLocalNotifications unreadable;
    EXPECT_TRUE(unreadable.All().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, SandboxLocalNotifications::kFileName));
}

TEST_F(SandboxLocalNotificationsTest, NothingIsSentOnAChannelNotRegisteredAndPermissionRequestsAreNoted) {
    LogCapture log;
    sandbox_.SendNotificationWithExplicitID(InAnHour("lost"), "other", 1);
    EXPECT_EQ(sandbox_.CheckScheduledNotificationStatus(1), NotificationStatus::Unknown);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "channel other is not registered"));
    // SetUp has registered a channel by now, so the missing file also shows that registering one
    // does not write it.
    EXPECT_FALSE(PersistentFiles::Exists(SandboxLocalNotifications::kFileName))
        << "nothing changed, nothing written";
    sandbox_.RequestPermission("android.permission.POST_NOTIFICATIONS");
    EXPECT_EQ(sandbox_.PermissionRequests(),
              std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
}

}  // namespace
}  // namespace engine
