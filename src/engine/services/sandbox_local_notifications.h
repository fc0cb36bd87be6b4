#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/local_notification_service.h"

namespace engine {

// Local notifications kept in "notifications_sandbox.json" of the data folder, so what is scheduled
// survives a restart. A notification is delivered (shown once, noted in Shown) when the installed device
// clock passes its fire time; it then reads as delivered until it is sent again or cancelled. Below API
// level 23 the platform cannot tell the status of an id (unavailable). Channels are registered per launch.
// Main thread.
class SandboxLocalNotifications final : public LocalNotificationService {
public:
    static constexpr const char* kFileName = "notifications_sandbox.json";
    static constexpr int kDefaultApiLevel = 34;

    struct Held {
        LocalNotification notification;
        std::string channelId;
        bool delivered = false;
    };

    void RegisterNotificationChannelGroup(const NotificationChannelGroup& group) override;
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    NotificationStatus CheckScheduledNotificationStatus(int id) override;
    void SendNotificationWithExplicitID(const LocalNotification& notification, const std::string& channelId,
                                        int id) override;
    void UpdateScheduledNotification(int id, const LocalNotification& notification,
                                     const std::string& channelId) override;
    void CancelNotification(int id) override;
    void RequestPermission(const std::string& permission) override;
    int ApiLevel() const override { return apiLevel_; }

    void SetApiLevel(int level) { apiLevel_ = level; }
    // Delivers what is due by the device clock now.
    void DeliverDue();

    std::optional<Held> Find(int id);
    const std::map<int, Held>& All();
    // Ids in the order they were delivered during this launch.
    const std::vector<int>& Shown() const { return shown_; }
    const std::vector<std::string>& PermissionRequests() const { return permissionRequests_; }
    const std::vector<NotificationChannelGroup>& ChannelGroups() const { return groups_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

private:
    void LoadOnce();
    void Save() const;
    bool IsChannelRegistered(const std::string& channelId) const;

    bool loaded_ = false;
    int apiLevel_ = kDefaultApiLevel;
    std::map<int, Held> held_;
    std::vector<int> shown_;
    std::vector<std::string> permissionRequests_;
    std::vector<NotificationChannelGroup> groups_;
    std::vector<NotificationChannel> channels_;
};

}  // namespace engine
