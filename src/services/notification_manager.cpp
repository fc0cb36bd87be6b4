/*
 * Schedules local notifications from a weekly configuration when the game is launched. Start
 * prepares the permission and the channel, then RecordLogin compares the launch with the last
 * counted one and, if enough time has passed, stores it and runs ScheduleFromConfig. There each
 * enabled entry gets an id derived from its weekday and time, and the state the platform reports
 * for that id decides whether it is updated, sent again or left alone. scheduledCount_ gathers the
 * result for the log.
 */
#include "services/notification_manager.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/text/text_utility.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/guarded_call.h"
#include "engine/services/outside_services.h"
#include "engine/text/culture.h"

namespace game {

namespace {

constexpr const char* kNotificationGroupId = "Main";
constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* kSmallIcon = "icon_small";
constexpr const char* kLargeIcon = "icon_large";
constexpr const char* kRoundTripPattern = "o";
// Above it the platform asks the user before showing notifications.
constexpr int kLastApiLevelWithoutPermission = 32;
// One week in hours, 168, so a repeating entry returns on the same weekday.
constexpr int kWeeklyRepeatHours = 7 * 24;
constexpr std::array<const char*, 7> kWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// The round-trip text of a local time ("2026-01-05T07:00:00.0000000+02:00") back as a local time now;
// a text without its zone designator, or with "Z", is read as it stands, or as UTC. Throws
// std::out_of_range for a time outside the calendar.
std::optional<engine::DateTime> ParseRoundTrip(std::string_view text) {
    constexpr std::string_view kWithoutZone = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    constexpr size_t kZoneLength = 6;  // "+hh:mm"
    // The suffix tells the three forms apart: "Z" for UTC, a signed offset, or nothing.
    if (text.ends_with('Z')) {
        const std::optional<engine::DateTime> utc = engine::DateTime::TryParseExact(
            text.substr(0, text.size() - 1), kWithoutZone, engine::Culture::Invariant());
        if (!utc) return std::nullopt;
        return engine::DateTime::SpecifyKind(*utc, engine::DateTimeKind::Utc).ToLocalTime();
    }
    // In a text without a zone, the sixth character from the end is a digit of the seven-digit
    // fraction, so the hyphens of the date are not mistaken for an offset.
    if (text.size() > kZoneLength &&
        (text[text.size() - kZoneLength] == '+' || text[text.size() - kZoneLength] == '-')) {
        const std::string_view zone = text.substr(text.size() - kZoneLength);
        const std::optional<engine::DateTime> offset =
            engine::DateTime::TryParseExact(zone.substr(1), "HH':'mm", engine::Culture::Invariant());
        const std::optional<engine::DateTime> local = engine::DateTime::TryParseExact(
            text.substr(0, text.size() - kZoneLength), kWithoutZone, engine::Culture::Invariant());
        if (!offset || !local) return std::nullopt;
        // The offset is parsed as a time of day and its sign applied by hand. 07:00 at +02:00
        // becomes 07:00 - 2 h = 05:00 UTC; 07:00 at -05:00 becomes 07:00 + 5 h = 12:00 UTC.
        const engine::TimeSpan zoneOffset = zone[0] == '-' ? -offset->TimeOfDay() : offset->TimeOfDay();
        return engine::DateTime::SpecifyKind(*local - zoneOffset, engine::DateTimeKind::Utc).ToLocalTime();
    }
    return engine::DateTime::TryParseExact(text, kWithoutZone, engine::Culture::Invariant());
}

// Has to cope with entries EntryError rejects, since it describes them in the log: a weekday
// outside 0 to 6 is printed as its number instead of indexing the name table.
std::string DescribeEntry(const NotificationScheduleSO::Entry& entry) {
    const int day = static_cast<int>(entry.Day());
    const std::string dayName =
        day >= 0 && day < 7 ? kWeekdayNames[static_cast<size_t>(day)] : fmt::format("day {}", day);
    return fmt::format("{} {:02}:{:02}", dayName, entry.Hour(), entry.Minute());
}

}  // namespace

// Gives the reason an entry cannot be used, or nothing when it can. The ranges come first because
// the id is distinct for each weekday and time only within them.
std::optional<std::string> NotificationManager::EntryError(const NotificationScheduleSO::Entry& entry) {
    const int day = static_cast<int>(entry.Day());
    if (day < 0 || day > 6 || entry.Hour() < 0 || entry.Hour() > 23 || entry.Minute() < 0 ||
        entry.Minute() > 59)
        return "its weekday or time is out of range";
    // Sharing that id would let CancelEnergyFullNotification remove this entry's notification.
    if (GetConfigEntryId(entry) == EnergyFullNotificationId)
        return fmt::format("its id {} is the energy-full notification's", EnergyFullNotificationId);
    return std::nullopt;
}

// Removes the rejected entries from the caller's own schedule object, logs each of them and
// returns how many went.
int NotificationManager::ValidateSchedule(NotificationScheduleSO& schedule) {
    int dropped = 0;
    schedule.KeepEntries([&](const NotificationScheduleSO::Entry& entry) {
        const std::optional<std::string> error = EntryError(entry);
        if (!error) return true;
        engine::Log::Error("NotificationScheduleSO: the entry {} is skipped: {}", DescribeEntry(entry),
                           *error);
        ++dropped;
        return false;
    });
    return dropped;
}

// Validation happens here, so ScheduleFromConfig can use the entries unchecked. A null schedule is
// accepted and leaves nothing to schedule.
void NotificationManager::SetNotificationSchedule(std::shared_ptr<NotificationScheduleSO> schedule) {
    if (schedule) ValidateSchedule(*schedule);
    notificationSchedule_ = std::move(schedule);
}

void NotificationManager::Start() {
    if (!IsInstance()) return;
    // Asked once per installation's preferences: at API level 33 or above with the key still 0.
    // The key is set whatever the user answers, so later launches do not ask again.
    if (GetApiLevel() > kLastApiLevelWithoutPermission &&
        engine::PlayerPrefs::GetInt(PermissionRequestedKey) == 0) {
        RequestNotificationPermission();
        engine::PlayerPrefs::SetInt(PermissionRequestedKey, 1);
        engine::PlayerPrefs::Save();
    }
    const std::shared_ptr<engine::LocalNotificationService> service =
        engine::OutsideServices::Notifications();
    // Order matters: the channel names this group, and the notifications sent from RecordLogin
    // name the channel, so each must be registered before it is used.
    service->RegisterNotificationChannelGroup({kNotificationGroupId, "Main notifications", ""});
    service->RegisterNotificationChannel({.id = ChannelId,
                                          .name = "Default Game Channel",
                                          .description = "Generic notifications",
                                          .group = kNotificationGroupId,
                                          .importance = engine::NotificationImportance::High});
    RecordLogin();
}

void NotificationManager::CancelEnergyFullNotification() {
    Cancel(EnergyFullNotificationId);
}

void NotificationManager::ScheduleEnergyFullNotification(engine::TimeSpan delay) {
    (void)delay;
}

void NotificationManager::Cancel(int id) {
    engine::OutsideServices::Notifications()->CancelNotification(id);
}

void NotificationManager::ScheduleFromConfig() {
    // Reset first, so an absent or empty schedule reports 0 rather than the count of an earlier
    // pass.
    scheduledCount_ = 0;
    if (!notificationSchedule_ || notificationSchedule_->Entries().empty()) return;
    // Zero means no repeat: GetAndroidNotification then leaves the repeat interval unset.
    const int repeatHours = notificationSchedule_->WeeklyRepeat() ? kWeeklyRepeatHours : 0;
    for (const NotificationScheduleSO::Entry& entry : notificationSchedule_->Entries())
        if (entry.Enabled()) CheckScheduledNotificationStatus(GetConfigEntryId(entry), repeatHours, &entry);
}

// Packs weekday, hour and minute into separate decimal places: Tuesday (2) at 18:30 adds 20000 +
// 1800 + 30 = 21830 to the base. The id stays the same between launches, which is how an entry
// finds its earlier notification; two entries for the same weekday and time share one.
int NotificationManager::GetConfigEntryId(const NotificationScheduleSO::Entry& entry) {
    return ConfigNotificationIdBase + static_cast<int>(entry.Day()) * 10000 + entry.Hour() * 100 +
           entry.Minute();
}

void NotificationManager::CheckScheduledNotificationStatus(int id, int repeatHours,
                                                           const NotificationScheduleSO::Entry* entry) {
    if (id == 0 || entry == nullptr) return;
    const engine::DateTime fireTime = GetNextLocalDateTime(entry->Day(), entry->Hour(), entry->Minute());
    NotificationParams params;
    params.Id = id;
    // Kept as a delay because GetAndroidNotification adds it to the current time again; passing
    // true for localTime there matches the local clock used here.
    params.Delay = fireTime - engine::DateTime::Now();
    params.Title = GetI2(entry->TitleI2Key());
    params.Message = GetI2(entry->DescriptionI2Key());
    const std::shared_ptr<engine::LocalNotificationService> service =
        engine::OutsideServices::Notifications();
    const engine::NotificationStatus status = service->CheckScheduledNotificationStatus(id);
    const engine::LocalNotification notification = GetAndroidNotification(params, repeatHours, true);
    // A pending notification is replaced in place, so changed texts or times take effect without a
    // duplicate. A delivered one is cancelled before it is sent again under the same id, and an
    // unknown one is simply sent. When the status is unavailable nothing is sent or counted.
    switch (status) {
        case engine::NotificationStatus::Scheduled:
            service->UpdateScheduledNotification(id, notification, ChannelId);
            ++scheduledCount_;
            break;
        case engine::NotificationStatus::Delivered:
            Cancel(id);
            SendCustom(params, repeatHours, true);
            break;
        case engine::NotificationStatus::Unknown:
            SendCustom(params, repeatHours, true);
            break;
        case engine::NotificationStatus::Unavailable:
            break;
    }
}

// Finds the next such weekday and time from now, in local time. On a Friday (5), Monday (1) gives
// (1 - 5 + 7) % 7 = 3 days ahead; adding 7 keeps the remainder from going negative.
engine::DateTime NotificationManager::GetNextLocalDateTime(engine::DayOfWeek day, int hour, int minute) {
    const engine::DateTime now = engine::DateTime::Now();
    const engine::DateTime candidate(now.Year(), now.Month(), now.Day(), hour, minute, 0, 0, now.Kind());
    const int daysAhead = (static_cast<int>(day) - static_cast<int>(now.DayOfWeek()) + 7) % 7;
    // Same weekday: a time still to come, or exactly now, is today's; one already past moves to
    // next week.
    if (daysAhead == 0) return now <= candidate ? candidate : candidate.AddDays(7);
    return candidate.AddDays(daysAhead);
}

void NotificationManager::RecordLogin() {
    std::vector<engine::DateTime> times = GetLoginTimes();
    const engine::DateTime now = engine::DateTime::Now();
    // Returns without storing this launch, so the gap runs from the last counted launch and
    // frequent launches cannot keep pushing it forward. With a gap of 4 h, launches at 08:00,
    // 10:00 and 12:00 would count the first and the third.
    if (!times.empty() && now - times.back() < engine::TimeSpan::FromHours(MinLoginGapHours)) {
        engine::Log::Info("notifications: 0 scheduled (launch within {} h of the last counted one)",
                          MinLoginGapHours);
        return;
    }
    times.push_back(now);
    SaveLoginTimes(std::move(times));
    ScheduleFromConfig();
    engine::Log::Info("notifications: {} scheduled", scheduledCount_);
}

std::vector<engine::DateTime> NotificationManager::GetLoginTimes() {
    std::vector<engine::DateTime> times;
    const std::string stored = engine::PlayerPrefs::GetString(LoginTimesKey);
    size_t start = 0;
    // The comparison includes the size so that the last part is read; start then becomes size + 1
    // and the loop ends. An empty string gives one empty part, which is skipped, and so an empty
    // list.
    while (start <= stored.size()) {
        size_t end = stored.find(',', start);
        if (end == std::string::npos) end = stored.size();
        const std::string_view part = std::string_view(stored).substr(start, end - start);
        if (!part.empty()) {
            // One unreadable time costs only itself: a text of the wrong form is passed over
            // silently, a time outside the calendar is logged, and the parts after it are still
            // read.
            try {
                if (std::optional<engine::DateTime> time = ParseRoundTrip(part)) times.push_back(*time);
            } catch (const std::out_of_range&) {
                engine::LogCaughtFailure("NotificationManager: reading a launch time (it is skipped)");
            }
        }
        start = end + 1;
    }
    return times;
}

void NotificationManager::SaveLoginTimes(std::vector<engine::DateTime> times) {
    // Keeps just the newest time, the one RecordLogin compares with; a list of two loses its
    // first.
    if (times.size() > 1) times.erase(times.begin(), times.end() - 1);
    std::string text;
    for (const engine::DateTime& time : times) {
        if (!text.empty()) text += ",";
        // The invariant culture keeps the text independent of the device's language, so
        // ParseRoundTrip can read it back.
        text += time.Format(kRoundTripPattern, engine::Culture::Invariant());
    }
    engine::PlayerPrefs::SetString(LoginTimesKey, text);
    engine::PlayerPrefs::Save();
}

engine::LocalNotification NotificationManager::GetAndroidNotification(const NotificationParams& params,
                                                                      int repeatHours, bool localTime) {
    engine::LocalNotification notification;
    notification.title = params.Title;
    notification.text = params.Message;
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    // The delay must be added to the same kind of clock the caller wants the fire time in.
    notification.fireTime = (localTime ? engine::DateTime::Now() : engine::DateTime::UtcNow()) + params.Delay;
    if (repeatHours > 0) notification.repeatInterval = engine::TimeSpan::FromHours(repeatHours);
    return notification;
}

// Sends under the caller's id rather than a generated one, so that later launches can query,
// update or cancel it.
void NotificationManager::SendCustom(const NotificationParams& params, int repeatHours, bool localTime) {
    engine::OutsideServices::Notifications()->SendNotificationWithExplicitID(
        GetAndroidNotification(params, repeatHours, localTime), ChannelId, params.Id);
    ++scheduledCount_;
}

// A failed lookup returns the key itself, so one missing term does not stop the remaining entries
// from being scheduled.
std::string NotificationManager::GetI2(const std::string& key) {
    try {
        return TextUtility::GetI2(key);
    } catch (const std::exception&) {
        engine::LogCaughtFailure("NotificationManager: looking up the term " + key + " (the term is shown)");
        return key;
    }
}

int NotificationManager::GetApiLevel() {
    return engine::OutsideServices::Notifications()->ApiLevel();
}

void NotificationManager::RequestNotificationPermission() {
    engine::OutsideServices::Notifications()->RequestPermission(kNotificationPermission);
}

}  // namespace game
