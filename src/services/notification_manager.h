#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/services/local_notification_service.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "services/notification_params.h"
#include "services/notification_schedule_so.h"

namespace game {

// Plans the week's reminders as local notifications: once per launch counted three hours or more after the
// last counted one, at the local weekday and time of each enabled schedule entry. Asks once for the
// notification permission where the platform requires it. Main thread.
class NotificationManager : public MonoSingleton<NotificationManager> {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* PermissionRequestedKey = "HasRequestedNotificationPermission";
    static constexpr const char* LoginTimesKey = "LoginTimes";
    static constexpr int MinLoginGapHours = 3;
    static constexpr int EnergyFullNotificationId = 21001;
    static constexpr int ConfigNotificationIdBase = 20000;

    // Why content validation refuses the entry, none when it can be planned: a weekday, hour or minute out
    // of range, or an id that is the energy-full notification's (its cancels would remove the reminder).
    static std::optional<std::string> EntryError(const NotificationScheduleSO::Entry& entry);
    // Drops (and logs) the entries EntryError refuses; answers how many were dropped.
    static int ValidateSchedule(NotificationScheduleSO& schedule);

    // Set before the first frame; validated as it is set.
    void SetNotificationSchedule(std::shared_ptr<NotificationScheduleSO> schedule);
    const std::shared_ptr<NotificationScheduleSO>& NotificationSchedule() const {
        return notificationSchedule_;
    }

    // The permission request, the channel and the launch count, once.
    void Start() override;

    void CancelEnergyFullNotification();
    // The energy system hands over the delay until energy is full; no notification is planned for it.
    void ScheduleEnergyFullNotification(engine::TimeSpan delay);
    void Cancel(int id);

    void ScheduleFromConfig();
    static int GetConfigEntryId(const NotificationScheduleSO::Entry& entry);
    void CheckScheduledNotificationStatus(int id, int repeatHours,
                                          const NotificationScheduleSO::Entry* entry);
    // The next local time at that weekday, hour and minute: today when it is not yet past.
    static engine::DateTime GetNextLocalDateTime(engine::DayOfWeek day, int hour, int minute);

    void RecordLogin();
    static std::vector<engine::DateTime> GetLoginTimes();
    static void SaveLoginTimes(std::vector<engine::DateTime> times);

    static engine::LocalNotification GetAndroidNotification(const NotificationParams& params, int repeatHours,
                                                            bool localTime);
    void SendCustom(const NotificationParams& params, int repeatHours, bool localTime);
    // The term's text, or the term itself when the lookup fails.
    static std::string GetI2(const std::string& key);
    static int GetApiLevel();
    void RequestNotificationPermission();

    // Entries handed to the service (sent or updated) by the last planning of this launch.
    int ScheduledCount() const { return scheduledCount_; }

private:
    std::shared_ptr<NotificationScheduleSO> notificationSchedule_;
    int scheduledCount_ = 0;
};

}  // namespace game
