#pragma once

#include <cstdint>
#include <optional>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace game {

struct PlayerData;

// Keeps the device's save and the linked account's server save in step. Main thread only.
//
// A conflict (the server holds a save this device does not know) makes a save choice pending, which holds
// every account upload back until the player chooses. The save-choice popup, the game reload and applying
// the server's save belong to the account flow that is still to come; until it arrives a pending choice
// is only answered at the next start ("PendingUseServerSave_VQ").
class AccountSyncFlow {
public:
    static constexpr const char* kOwnUploadedAtKey = "OwnUploadedAt_VQ";
    static constexpr const char* kPendingUseServerSaveKey = "PendingUseServerSave_VQ";
    static constexpr const char* kKnownServerSaveKey = "KnownServerSave_VQ";
    // How long the player has to choose between the two saves.
    static constexpr int kConflictChoiceTimeoutSeconds = 120;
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
    // A refusal (400 to 499) while an unlink runs is noted; the unlink may then go on without the upload.
    static void NoteUploadFailed(int status);

    // True while a save choice is pending. False within kInSyncSeconds of the last sync mark. Otherwise
    // the server is asked (CheckSaveConflictAsync) and the answer is whether a choice is now pending or the
    // server refused during an unlink.
    static engine::Task<bool> HasUnresolvedConflictAsync();

    // With a linked account, online, a local save, saving not locked, no upload running and no choice
    // pending: fetches the account's server save. One this device knows marks the server in sync; an
    // unknown one makes a save choice pending. Nothing changes when the answer is not 200, is not a save,
    // or an upload began or ended while the request ran.
    static engine::Task<void> CheckSaveConflictAsync();

    // Stores the save's stamp (device id and save time) as the server save this device knows.
    static void RememberServerSave(const PlayerData& save);

    static bool IsChoicePending();
    // The unlink of the account flow brackets itself with these.
    static void BeginUnlink();
    static void EndUnlink();
    static bool ServerRefusedDuringUnlink();

    // Without "PendingUseServerSave_VQ": false. Without a linked account the mark is deleted: false.
    // Offline: false. Applying the server's save needs the save store and the game reload, which are not
    // wired yet: the mark stays and the answer is false.
    static engine::Task<bool> TryApplyServerSaveOnOpenAsync();

    // The save-choice popup does not exist yet, so a pending choice is not waited for: false when the token
    // is canceled, true otherwise.
    static engine::Task<bool> WaitForSaveChoiceAsync(engine::CancellationToken token);
};

}  // namespace game
