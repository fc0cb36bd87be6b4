/*
 * Keeps local notifications in a map by id and mirrors that map to a JSON file. The methods that
 * use the map load it first, and a change to it writes the whole file again through Save. Nothing
 * runs on a timer: a notification becomes delivered when DeliverDue is called, directly or by a
 * status check. Channels, groups, shown ids and permission requests live in memory alone, so a
 * channel has to be registered in this launch before a send or an update names it.
 */
#include "engine/services/sandbox_local_notifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/json/strict_json_reader.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/scene/guarded_call.h"

namespace engine {

namespace {

// The lowest API level that tells the status of a scheduled notification.
constexpr int kStatusApiLevel = 23;
// Depth handed to the strict reader. The document Save writes nests three deep: the object, its
// list and the entries.
constexpr int kSandboxFileDepth = 4;

bool IsNotificationDue(const LocalNotification& notification) {
    const std::shared_ptr<DeviceClock> clock = DeviceClock::Current();
    // Ticks are compared bare, so now has to be of the same kind as the fire time; a kind other
    // than Utc is held against local time. A fire time equal to now is due.
    const DateTime now = DateTime::FromTimePoint(
        notification.fireTime.Kind() == DateTimeKind::Utc ? clock->UtcNow() : clock->LocalNow());
    return notification.fireTime.Ticks() <= now.Ticks();
}

// fire_utc keeps just whether the kind is Utc, so a fire time of another kind is read back as
// Local. repeat_ticks is left out when there is no interval, and HeldFromJson accepts its absence.
nlohmann::ordered_json HeldToJson(int id, const SandboxLocalNotifications::Held& held) {
    const LocalNotification& notification = held.notification;
    nlohmann::ordered_json entry{{"id", id},
                                 {"channel", held.channelId},
                                 {"title", notification.title},
                                 {"text", notification.text},
                                 {"small_icon", notification.smallIcon},
                                 {"large_icon", notification.largeIcon},
                                 {"fire_ticks", notification.fireTime.Ticks()},
                                 {"fire_utc", notification.fireTime.Kind() == DateTimeKind::Utc},
                                 {"delivered", held.delivered}};
    if (notification.repeatInterval) entry["repeat_ticks"] = notification.repeatInterval->Ticks();
    return entry;
}

// Throws nlohmann::json::exception or std::out_of_range for an entry that does not fit.
std::pair<int, SandboxLocalNotifications::Held> HeldFromJson(const nlohmann::ordered_json& entry) {
    SandboxLocalNotifications::Held held;
    LocalNotification& notification = held.notification;
    // at() throws for a missing key and get for a wrong type, so one bad entry makes LoadOnce drop
    // the content of the whole file.
    held.channelId = entry.at("channel").get<std::string>();
    held.delivered = entry.at("delivered").get<bool>();
    notification.title = entry.at("title").get<std::string>();
    notification.text = entry.at("text").get<std::string>();
    notification.smallIcon = entry.at("small_icon").get<std::string>();
    notification.largeIcon = entry.at("large_icon").get<std::string>();
    notification.fireTime =
        DateTime(entry.at("fire_ticks").get<int64_t>(),
                 entry.at("fire_utc").get<bool>() ? DateTimeKind::Utc : DateTimeKind::Local);
    if (const auto repeat = entry.find("repeat_ticks"); repeat != entry.end())
        notification.repeatInterval = TimeSpan(repeat->get<int64_t>());
    return {entry.at("id").get<int>(), std::move(held)};
}

}  // namespace

void SandboxLocalNotifications::LoadOnce() {
    if (loaded_) return;
    // Set before reading, so a missing or unreadable file is not tried again; the next Save writes
    // over it.
    loaded_ = true;
    if (!PersistentFiles::Exists(kFileName)) return;
    const std::optional<std::string> text = PersistentFiles::ReadText(kFileName);
    if (!text) return;
    std::string error;
    const std::optional<nlohmann::ordered_json> document =
        json::ReadStrictJsonObject(*text, kSandboxFileDepth, error);
    if (!document) {
        Log::Error("{} is unreadable ({}); no notification is held", kFileName, error);
        return;
    }
    try {
        // Filled apart from held_, so a bad entry halfway leaves held_ empty and not half filled.
        // insert keeps the first of two entries with the same id.
        std::map<int, Held> read;
        for (const nlohmann::ordered_json& entry : document->at("notifications"))
            read.insert(HeldFromJson(entry));
        held_ = std::move(read);
    } catch (const nlohmann::json::exception&) {
        LogCaughtFailure(std::string("Reading ") + kFileName + " (no notification is held)");
    } catch (const std::out_of_range&) {
        LogCaughtFailure(std::string("Reading ") + kFileName + " (no notification is held)");
    }
}

void SandboxLocalNotifications::Save() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [id, held] : held_) list.push_back(HeldToJson(id, held));
    const nlohmann::ordered_json document{{"notifications", std::move(list)}};
    // The replace handler substitutes invalid UTF-8 in a title or text, where the default handler
    // would throw.
    if (!PersistentFiles::WriteTextAtomic(
            kFileName, document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n"))
        Log::Error("{} could not be written; the notifications last written stay", kFileName);
}

bool SandboxLocalNotifications::IsChannelRegistered(const std::string& channelId) const {
    return std::any_of(channels_.begin(), channels_.end(),
                       [&](const NotificationChannel& channel) { return channel.id == channelId; });
}

void SandboxLocalNotifications::RegisterNotificationChannelGroup(const NotificationChannelGroup& group) {
    // Registering an id again replaces the group and moves it to the end, so ids stay unique.
    std::erase_if(groups_, [&](const NotificationChannelGroup& known) { return known.id == group.id; });
    groups_.push_back(group);
}

void SandboxLocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    std::erase_if(channels_, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels_.push_back(channel);
}

void SandboxLocalNotifications::DeliverDue() {
    LoadOnce();
    bool changed = false;
    // The map is walked in id order: when ids 7 and 3 are both found due by one call, shown_ gets
    // 3 and then 7, whatever their fire times.
    for (auto& [id, held] : held_) {
        if (held.delivered || !IsNotificationDue(held.notification)) continue;
        // The flag goes into the file, so a restart does not show the notification again.
        held.delivered = true;
        shown_.push_back(id);
        changed = true;
    }
    if (changed) Save();
}

NotificationStatus SandboxLocalNotifications::CheckScheduledNotificationStatus(int id) {
    if (apiLevel_ < kStatusApiLevel) return NotificationStatus::Unavailable;
    // Delivers first, so that the answer fits the clock as it is now. Below the status level the
    // method has already returned, with nothing loaded or delivered.
    DeliverDue();
    const auto found = held_.find(id);
    if (found == held_.end()) return NotificationStatus::Unknown;
    return found->second.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void SandboxLocalNotifications::SendNotificationWithExplicitID(const LocalNotification& notification,
                                                               const std::string& channelId, int id) {
    LoadOnce();
    if (!IsChannelRegistered(channelId)) {
        Log::Error("Notification {} not sent: channel {} is not registered", id, channelId);
        return;
    }
    // Replaces whatever the id held, delivered or not, and starts it as scheduled. A fire time
    // already past is delivered by the next DeliverDue.
    held_[id] = Held{notification, channelId, false};
    Save();
}

void SandboxLocalNotifications::UpdateScheduledNotification(int id, const LocalNotification& notification,
                                                            const std::string& channelId) {
    LoadOnce();
    const auto found = held_.find(id);
    // Goes by the stored flag without calling DeliverDue, so a notification that is due but not
    // yet marked delivered can still be updated.
    if (found == held_.end() || found->second.delivered) {
        Log::Warning("Notification {} not updated: it is not scheduled", id);
        return;
    }
    if (!IsChannelRegistered(channelId)) {
        Log::Error("Notification {} not updated: channel {} is not registered", id, channelId);
        return;
    }
    found->second = Held{notification, channelId, false};
    Save();
}

void SandboxLocalNotifications::CancelNotification(int id) {
    LoadOnce();
    // An unknown id erases nothing, and the file is then left alone.
    if (held_.erase(id) > 0) Save();
}

void SandboxLocalNotifications::RequestPermission(const std::string& permission) {
    permissionRequests_.push_back(permission);
}

std::optional<SandboxLocalNotifications::Held> SandboxLocalNotifications::Find(int id) {
    LoadOnce();
    const auto found = held_.find(id);
    if (found == held_.end()) return std::nullopt;
    return found->second;
}

// The reference goes on showing later sends, updates and cancellations, while Find gives a copy.
// Neither delivers what is due.
const std::map<int, SandboxLocalNotifications::Held>& SandboxLocalNotifications::All() {
    LoadOnce();
    return held_;
}

}  // namespace engine
