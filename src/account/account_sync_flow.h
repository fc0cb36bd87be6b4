#pragma once

#include <cstdint>
#include <optional>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace game {

// Keeps the device's save and the linked account's server save in step. Main thread only.
//
// The save-choice popup, the game reload and the record comparison that decides whether a server save is
// one this device already knows belong to the account flow that is still to come; until it arrives the
// paths that need them do nothing, as noted on each operation.
class AccountSyncFlow {
public:
    static constexpr const char* kOwnUploadedAtKey = "OwnUploadedAt_VQ";
    static constexpr const char* kPendingUseServerSaveKey = "PendingUseServerSave_VQ";
    // How long after a sync mark the server counts as agreeing without asking.
    static constexpr double kInSyncSeconds = 3.0;

    // Marks an upload as running and counts it.
    static void BeginServerUpload();
    // Marks the upload as ended; on success with a time above 0 stores it as decimal text under
    // "OwnUploadedAt_VQ".
    static void EndServerUpload(int64_t uploadedUpdatedAt, bool success);
    static bool IsUploadRunning();
    static int UploadCount();

    // Records the real time since start-up of this successful sync.
    static void MarkServerInSync();
    static std::optional<double> LastSyncRealtime();
    // Nothing watches for a refused upload yet (the save-choice flow starts the watch), so this notes
    // nothing for now.
    static void NoteUploadFailed(int status);

    // False within kInSyncSeconds of the last sync mark. Otherwise false as well: a disagreement is only
    // learned by the save-choice flow, and the server is not asked here.
    static engine::Task<bool> HasUnresolvedConflictAsync();

    // Comparing the account's server save with the local one and opening the save-choice popup come with
    // the save-choice flow; until then this does nothing and sends nothing.
    static engine::Task<void> CheckSaveConflictAsync();

    // Without "PendingUseServerSave_VQ": false. Without a linked account the mark is deleted: false.
    // Offline: false. Applying the server's save needs the save store and the game reload, which are not
    // wired yet: the mark stays and the answer is false.
    static engine::Task<bool> TryApplyServerSaveOnOpenAsync();

    // No save-choice decision can be pending yet: false when the token is canceled, true otherwise.
    static engine::Task<bool> WaitForSaveChoiceAsync(engine::CancellationToken token);
};

}  // namespace game
