#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/records/player_data.h"
#include "engine/tasks/task.h"

namespace game {

// The signed-in account's copy as the server answered: status 0 when no answer came; no text when none
// is stored.
struct LinkedSaveCopy {
    std::optional<std::string> json;
    int32_t status = 0;
};

// How an upload ended: whether the server stored the copy, and its HTTP status (0 when no answer came).
struct UploadOutcome {
    bool stored = false;
    int64_t status = 0;
};

// The game server as the save holder sees it: the session of a signed-in account and its copy, and the
// guest copy kept under the device id. Main thread; every task resumes on it.
class CloudSaveChannel {
public:
    virtual ~CloudSaveChannel() = default;

    // The session kept from the last run is taken up again, or forgotten with the player's data.
    virtual void RestoreSession() = 0;
    virtual void ClearSession() = 0;
    // A signed-in account's session is active.
    virtual bool IsLinked() const = 0;

    virtual engine::Task<LinkedSaveCopy> GetLinkedCopyAsync() = 0;
    // Uploads the linked account's copy. The account learns that the upload began and ended whatever the
    // outcome, a failure that throws included.
    virtual engine::Task<UploadOutcome> UploadLinkedCopyAsync(int64_t uploadedAt, std::string body) = 0;
    // The server holds a copy the player has not chosen between yet.
    virtual engine::Task<bool> HasUnresolvedConflictAsync() = 0;

    virtual engine::Task<void> GetGuestCopyAsync(std::string path, std::string deviceId,
                                                 std::function<void(PlayerData)> onDone,
                                                 std::function<void(int64_t)> onFail) = 0;
    virtual engine::Task<UploadOutcome> SaveGuestCopyAsync(std::string path, std::string deviceId,
                                                           std::string body) = 0;
};

}  // namespace game
