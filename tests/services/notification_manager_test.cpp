/*
 * Tests the planning of weekly local notifications against a recording service and a clock the
 * test sets. A launch creates the manager, gives it a schedule and steps a frame; the manager then
 * registers its channel, counts the login and plans the enabled entries. Each entry has an id made
 * from its weekday and time, and the service's answer for that id decides between update, send and
 * no action. Launch times and the permission request are kept in the preferences, so they outlast
 * a manager. Local time is two hours ahead of UTC throughout, which makes a mix-up of the two
 * visible.
 */
#include "services/notification_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/test_host.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::DateTime;
using engine::DayOfWeek;
using engine::NotificationStatus;
using Entry = NotificationScheduleSO::Entry;

// Notes each call the manager makes, in order; answers the status it is told to.
class RecordingNotifications final : public engine::LocalNotificationService {
public:
    std::vector<std::string> calls;
    // The last notification passed for each id, by send or by update. A cancel is noted in calls
    // but leaves the entry here, so tests clear the map between cases.
    std::map<int, engine::LocalNotification> sent;
    // Kept apart from calls, so that a permission request made at launch does not disturb the
    // comparisons of scheduling calls.
    std::vector<std::string> permissions;
    // By default no id is known to the platform, so an enabled entry is simply sent.
    NotificationStatus status = NotificationStatus::Unknown;
    int apiLevel = 34;

    void RegisterNotificationChannelGroup(const engine::NotificationChannelGroup& group) override {
        calls.push_back(fmt::format("group {} {}", group.id, group.name));
    }
    void RegisterNotificationChannel(const engine::NotificationChannel& channel) override {
        calls.push_back(fmt::format("channel {} {} {} {} {}", channel.id, channel.name, channel.description,
                                    channel.group, static_cast<int>(channel.importance)));
    }
    // The query itself is noted, which lets the tests require that the status is asked before any
    // send, update or cancel.
    NotificationStatus CheckScheduledNotificationStatus(int id) override {
        calls.push_back(fmt::format("status {}", id));
        return status;
    }
    void SendNotificationWithExplicitID(const engine::LocalNotification& notification,
                                        const std::string& channelId, int id) override {
        calls.push_back(fmt::format("send {} {}", id, channelId));
        sent[id] = notification;
    }
    void UpdateScheduledNotification(int id, const engine::LocalNotification& notification,
                                     const std::string& channelId) override {
        calls.push_back(fmt::format("update {} {}", id, channelId));
        sent[id] = notification;
    }
    void CancelNotification(int id) override { calls.push_back(fmt::format("cancel {}", id)); }
    void RequestPermission(const std::string& permission) override { permissions.push_back(permission); }
    int ApiLevel() const override { return apiLevel; }
};

// Builds a schedule from entries in the given order; weekly decides whether what is sent repeats
// every seven days.
std::shared_ptr<NotificationScheduleSO> ScheduleOf(std::initializer_list<Entry> entries, bool weekly = true) {
    auto schedule = std::make_shared<NotificationScheduleSO>();
    for (const Entry& entry : entries) schedule->AddEntry(entry);
    schedule->SetWeeklyRepeat(weekly);
    return schedule;
}

// The entry most tests use, with the id 30800. Its title and body are terms without a text, and
// the last argument enables it.
Entry MondayEight() {
    return Entry::Create(DayOfWeek::Monday, 8, 0, true, "title_term", "body_term", true);
}

// 2026-01-05 is a Monday; the device is two hours ahead of UTC.
std::chrono::system_clock::time_point LocalMonday(std::chrono::minutes timeOfDay) {
    // Subtracts the offset to turn a local time of day into the UTC instant the clock needs: 07:00
    // local is 05:00 UTC.
    return std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + timeOfDay - 120min;
}

class NotificationManagerTest : public ::testing::Test {
protected:
    // Starts at 07:00 local on Monday, an hour before the usual entry, so at launch that entry is
    // still due the same day.
    engine::TestHost host_{{.start = LocalMonday(7h), .utcOffset = 120min}};
    std::shared_ptr<RecordingNotifications> service_ = std::make_shared<RecordingNotifications>();

    // Each test installs its own recorder, so it begins with no calls noted and the default
    // status.
    void SetUp() override { engine::OutsideServices::Install(service_); }

    // A manager with that schedule, created and started as at a launch.
    NotificationManager* Launch(std::shared_ptr<NotificationScheduleSO> schedule) {
        auto* manager =
            engine::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
        // The schedule must be set before the step, because the manager plans from it when it
        // starts in that frame. A null schedule is accepted too, as the permission and energy
        // tests use it.
        manager->SetNotificationSchedule(std::move(schedule));
        host_.Step();
        return manager;
    }
};

// The id is 20000 + weekday * 10000 + hour * 100 + minute, with Sunday as 0: Saturday 21:15 gives
// 20000 + 60000 + 2115 = 82115. Sunday 10:01 gives 21001, the id reserved for the energy
// notification, which is why a schedule may not use that time.
TEST(NotificationIdTest, AnEntrysIdIsItsWeekdayHourAndMinuteAboveTheBase) {
    const struct {
        DayOfWeek day;
        int hour;
        int minute;
        int id;
    } cases[] = {{DayOfWeek::Sunday, 8, 30, 20830},
                 {DayOfWeek::Monday, 8, 0, 30800},
                 {DayOfWeek::Saturday, 21, 15, 82115},
                 {DayOfWeek::Sunday, 10, 1, NotificationManager::EnergyFullNotificationId}};
    for (const auto& c : cases)
        EXPECT_EQ(
            NotificationManager::GetConfigEntryId(Entry::Create(c.day, c.hour, c.minute, true, "", "", true)),
            c.id);
}

// The minute itself still counts as today: at 08:00 the answer is 08:00 on the 5th, and at 08:01
// it moves a week on to the 12th. Other weekdays are counted forwards, so from Monday the next
// Sunday is the 11th, six days ahead, and Tuesday is the 6th.
TEST_F(NotificationManagerTest, TheNextOccurrenceIsTodayUntilItsMinuteHasPassed) {
    const struct {
        std::chrono::minutes now;
        DayOfWeek day;
        DateTime expected;
    } cases[] = {{7h + 59min, DayOfWeek::Monday, DateTime(2026, 1, 5, 8, 0)},
                 {8h, DayOfWeek::Monday, DateTime(2026, 1, 5, 8, 0)},
                 {8h + 1min, DayOfWeek::Monday, DateTime(2026, 1, 12, 8, 0)},
                 {8h + 1min, DayOfWeek::Sunday, DateTime(2026, 1, 11, 8, 0)},
                 {8h + 1min, DayOfWeek::Tuesday, DateTime(2026, 1, 6, 8, 0)}};
    for (const auto& c : cases) {
        // The function is static and reads the host's clock, so moving the clock is enough and no
        // manager is needed.
        host_.clock().Set(LocalMonday(c.now));
        EXPECT_EQ(NotificationManager::GetNextLocalDateTime(c.day, 8, 0), c.expected)
            << c.now.count() << " min, day " << static_cast<int>(c.day);
    }
}

TEST_F(NotificationManagerTest, EachStatusOfAnEntrysIdIsAnsweredAsThePlatformNeeds) {
    const struct {
        NotificationStatus status;
        std::vector<std::string> calls;
    } cases[] = {
        {NotificationStatus::Scheduled, {"status 30800", "update 30800 game_channel0"}},
        {NotificationStatus::Delivered, {"status 30800", "cancel 30800", "send 30800 game_channel0"}},
        {NotificationStatus::Unknown, {"status 30800", "send 30800 game_channel0"}},
        {NotificationStatus::Unavailable, {"status 30800"}},
    };
    NotificationManager* manager = Launch(ScheduleOf({MondayEight()}));
    // One minute past the entry's time, so the expected date is the following Monday, the 12th,
    // and not the day of the launch.
    host_.clock().Set(LocalMonday(8h + 1min));
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        service_->calls.clear();
        service_->sent.clear();
        service_->status = c.status;
        // Called directly because a second login within three hours would not be counted and would
        // plan nothing.
        manager->ScheduleFromConfig();
        EXPECT_EQ(service_->calls, c.calls);
        // Nothing was sent in this case, and the map was cleared, so at() below would throw.
        if (c.status == NotificationStatus::Unavailable) continue;
        const engine::LocalNotification& sent = service_->sent.at(30800);
        EXPECT_EQ(sent.title, "title_term") << "a term without text shows as itself";
        EXPECT_EQ(sent.text, "body_term");
        EXPECT_EQ(sent.smallIcon, "icon_small");
        EXPECT_EQ(sent.largeIcon, "icon_large");
        EXPECT_EQ(sent.fireTime, DateTime(2026, 1, 12, 8, 0)) << "next Monday, local";
        // 168 hours are seven days, the weekly repeat that ScheduleOf turns on by default.
        EXPECT_EQ(sent.repeatInterval, engine::TimeSpan::FromHours(168));
    }
}

TEST_F(NotificationManagerTest, ALaunchIsCountedAndPlannedOnlyThreeHoursAfterTheLastCountedOne) {
    // Stored before the launch, so the manager meets a record it cannot read. It must take that as
    // no earlier login, not as a reason to stop planning.
    engine::PlayerPrefs::SetString(NotificationManager::LoginTimesKey, "not a time,");
    // Disabled by its last argument. Its id would be 70900, and no status query for it appears in
    // the expected calls.
    const auto disabled = Entry::Create(DayOfWeek::Friday, 9, 0, true, "t", "d", false);
    NotificationManager* manager = Launch(ScheduleOf({MondayEight(), disabled}, false));
    EXPECT_EQ(service_->calls, (std::vector<std::string>{
                                   "group Main Main notifications",
                                   "channel game_channel0 Default Game Channel Generic notifications Main 4",
                                   "status 30800", "send 30800 game_channel0"}))
        << "an unreadable record counts as the first launch; the disabled entry is skipped";
    EXPECT_FALSE(service_->sent.at(30800).repeatInterval) << "no weekly repeat";
    // Kept as raw text to show at the end that the counted login really rewrote the stored value.
    const std::string firstLogin = engine::PlayerPrefs::GetString(NotificationManager::LoginTimesKey);
    // Counted at the launch's frame, the host's clock one frame past 07:00.
    const std::chrono::system_clock::time_point launchedAt = host_.clock().UtcNow();
    ASSERT_EQ(NotificationManager::GetLoginTimes(), std::vector<DateTime>{DateTime::Now()});

    const struct {
        std::chrono::minutes after;
        bool counted;
    } cases[] = {{2h + 59min, false}, {3h, true}};
    // Both offsets are measured from the launch, not from each other. The login at 2 h 59 min must
    // leave the stored time alone: had it been recorded, the one at 3 h would come a minute later
    // and not be counted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after.count());
        host_.clock().Set(launchedAt + c.after);
        service_->calls.clear();
        // An uncounted login makes no call to the service at all, so an empty list is enough to
        // tell the two cases apart.
        manager->RecordLogin();
        EXPECT_EQ(!service_->calls.empty(), c.counted);
    }
    // The clock still stands at three hours after the launch, so Now is the time of the second
    // counted login. The first is replaced, not added to.
    EXPECT_EQ(NotificationManager::GetLoginTimes(), std::vector<DateTime>{DateTime::Now()})
        << "only the last counted launch, 3 h after the first, is kept";
    EXPECT_NE(engine::PlayerPrefs::GetString(NotificationManager::LoginTimesKey), firstLogin);
}

// 07:00 at +02:00, 05:00 at +00:00 and 05:00 Z are the same instant and read as 07:00 local. A bad
// part is dropped without losing its neighbours. The last row has two bad ones: midnight of year 1
// at +02:00 lies before the first representable UTC time, and the other has a month 13. Neither
// may throw.
TEST_F(NotificationManagerTest, StoredLaunchTimesAreReadInTheirZoneAndUnreadablePartsAreSkipped) {
    const struct {
        const char* stored;
        std::vector<DateTime> times;
    } cases[] = {
        {"", {}},
        {"2026-01-05T07:00:00.0000000+02:00", {DateTime(2026, 1, 5, 7, 0)}},
        {"2026-01-05T05:00:00.0000000+00:00", {DateTime(2026, 1, 5, 7, 0)}},
        {"2026-01-05T05:00:00.0000000Z,yesterday", {DateTime(2026, 1, 5, 7, 0)}},
        {"0001-01-01T00:00:00.0000000+02:00,2026-13-05T05:00:00.0000000Z", {}},
    };
    for (const auto& c : cases) {
        engine::PlayerPrefs::SetString(NotificationManager::LoginTimesKey, c.stored);
        EXPECT_EQ(NotificationManager::GetLoginTimes(), c.times) << c.stored;
    }
}

TEST_F(NotificationManagerTest, AnEntryWithTheEnergyFullIdOrAnImpossibleTimeIsRejectedAndLogged) {
    // Begins before the schedule is built, so an error logged at any point from there to the end
    // of the launch is captured.
    engine::LogCapture log;
    const auto schedule =
        ScheduleOf({Entry::Create(DayOfWeek::Sunday, 10, 1, true, "t", "d", true), MondayEight(),
                    Entry::Create(DayOfWeek::Monday, 24, 0, false, "t", "d", true)});
    Launch(schedule);
    // The valid entry stands between two rejected ones and must survive both. The ASSERT protects
    // the index on the next line. Hour 24 is out of range even though an id could be computed from
    // it.
    ASSERT_EQ(schedule->Entries().size(), 1u);
    EXPECT_EQ(NotificationManager::GetConfigEntryId(schedule->Entries()[0]), 30800);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sunday 10:01 is skipped: its id 21001"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Monday 24:00 is skipped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "notifications: 1 scheduled"));
    // The entry's id equals the energy notification's, so planning it would let either one
    // overwrite or cancel the other.
    EXPECT_EQ(service_->sent.count(NotificationManager::EnergyFullNotificationId), 0u);
}

// On Android the notification permission has to be requested at run time from API level 33, so 33
// and 32 are the two sides of the limit.
TEST_F(NotificationManagerTest, ThePermissionIsAskedOnceAboveApiLevel32AndNeverAt32) {
    for (const int apiLevel : {33, 32}) {
        SCOPED_TRACE(apiLevel);
        // Removes the "already requested" mark of the previous pass; otherwise the silence at 32
        // could come from that mark instead of the API level.
        engine::PlayerPrefs::DeleteAll();
        service_->permissions.clear();
        service_->apiLevel = apiLevel;
        NotificationManager* manager = Launch(nullptr);
        // The mark set by the first start must stop this one from asking again, so the list holds
        // a single request after two starts.
        manager->Start();  // the next launch
        const bool asks = apiLevel > 32;
        EXPECT_EQ(service_->permissions,
                  asks ? std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"}
                       : std::vector<std::string>{});
        EXPECT_EQ(engine::PlayerPrefs::GetInt(NotificationManager::PermissionRequestedKey), asks ? 1 : 0);
        // Each pass gets a manager of its own; the old one is destroyed and a frame stepped before
        // the next is created.
        engine::Destroy(manager->gameObject());
        host_.Step();
    }
}

TEST_F(NotificationManagerTest, TheEnergyFullPairCancelsItsIdAndPlansNothing) {
    NotificationManager* manager = Launch(nullptr);
    // Drops the calls made by the launch itself, such as the channel registration, so that just
    // the pair below is compared.
    service_->calls.clear();
    // The two calls together produce one cancel of 21001. No status query and no send appears, so
    // the 30 minutes passed here lead to no planned notification.
    manager->ScheduleEnergyFullNotification(engine::TimeSpan::FromMinutes(30));
    manager->CancelEnergyFullNotification();
    EXPECT_EQ(service_->calls, std::vector<std::string>{"cancel 21001"});
}

}  // namespace
}  // namespace game
