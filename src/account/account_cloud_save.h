#pragma once

#include "data/cloud_save_channel.h"

namespace game {

// The save holder's way to the game server: the session of `SessionManager`, the calls of
// `RequestResponseHandler`, and the upload bookkeeping of `AccountSyncFlow`.
class AccountCloudSave final : public CloudSaveChannel {
public:
    void RestoreSession() override;
    void ClearSession() override;
    bool IsLinked() const override;

    engine::Task<LinkedSaveCopy> GetLinkedCopyAsync() override;
    engine::Task<UploadOutcome> UploadLinkedCopyAsync(int64_t uploadedAt, std::string body) override;
    engine::Task<bool> HasUnresolvedConflictAsync() override;

    engine::Task<void> GetGuestCopyAsync(std::string path, std::string deviceId,
                                         std::function<void(PlayerData)> onDone,
                                         std::function<void(int64_t)> onFail) override;
    engine::Task<UploadOutcome> SaveGuestCopyAsync(std::string path, std::string deviceId,
                                                   std::string body) override;
};

}  // namespace game
