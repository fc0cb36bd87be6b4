#pragma once

#include <optional>
#include <string>

#include "engine/text/date_time.h"
#include "engine/text/time_span.h"

namespace engine {

// What the platform knows of a notification id.
enum class NotificationStatus : int { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

enum class NotificationImportance : int { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannelGroup {
    std::string id;
    std::string name;
    std::string description;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    NotificationImportance importance = NotificationImportance::Default;
};

// One notification as the platform shows it. A fire time of kind Utc is read against the UTC clock, any
// other against the local one.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

// The platform's local (on-device) notifications. What is scheduled outlives the game's process. Main thread.
class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;

    virtual void RegisterNotificationChannelGroup(const NotificationChannelGroup& group) = 0;
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) = 0;
    // Schedules the notification under id on a registered channel, replacing what id held.
    virtual void SendNotificationWithExplicitID(const LocalNotification& notification,
                                                const std::string& channelId, int id) = 0;
    virtual void UpdateScheduledNotification(int id, const LocalNotification& notification,
                                             const std::string& channelId) = 0;
    virtual void CancelNotification(int id) = 0;
    // Asks the user for a runtime permission; the answer is the platform's.
    virtual void RequestPermission(const std::string& permission) = 0;
    // The device's system API level.
    virtual int ApiLevel() const = 0;
};

}  // namespace engine
