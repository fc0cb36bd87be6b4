#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/account_link_result.h"
#include "account/external_auth_provider.h"
#include "core/multicast_delegate.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace game {

struct PlayerData;

// Keeps the device's save and the linked account's server save in step, and runs the player's account
// actions (link, unlink, the save choice). Main thread only; the state is class-wide, one per process.
//
// A conflict (the server holds a save this device does not know) makes a save choice pending, which holds
// every account upload back until the player chooses; local saves go on. Nothing replaces either save
// unless the player chose: an unanswered choice is asked again at the next start, and a dismissed choice
// of a player who already chose once in this process comes back at once. Every callback of a choice
// carries the version it was made for and does nothing once the version moved on (a reload, a choice).
class AccountSyncFlow {
public:
    static constexpr const char* kOwnUploadedAtKey = "OwnUploadedAt_VQ";
    static constexpr const char* kPendingUseServerSaveKey = "PendingUseServerSave_VQ";
    static constexpr const char* kKnownServerSaveKey = "KnownServerSave_VQ";
    // Real seconds between two conflict polls, and between two flushes of an owed upload.
    static constexpr double kConflictPollSeconds = 60;
    static constexpr double kFlushSeconds = 30;
    // How long after a sync mark the server counts as agreeing without asking.
    static constexpr double kInSyncSeconds = 3.0;
    // Real seconds before a dismissed choice comes back, and before a choice that waited for the screen
    // shows once the screen exists.
    static constexpr double kReshowSeconds = 0.5;
    static constexpr double kScreenReadySeconds = 1.0;

    // Raised after a link succeeded (the account button shows its new state).
    static inline MulticastDelegate<> AccountStateChanged;

    // ---- Lifetime ----

    // Once per process, before the first scene: resets the state and starts the flush and poll loops, which
    // run on real time until the application quits.
    static void Init();
    // Forgets the choice, the running upload and the sync mark; callbacks of the old choice do nothing.
    static void ResetState();

    // ---- Upload bookkeeping (the save layer) ----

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
    // A refusal (400 to 499) while an unlink runs is noted: the unlink's last upload did not go through.
    static void NoteUploadFailed(int status);

    // ---- Conflict check ----

    // True while a save choice is pending. False within kInSyncSeconds of the last sync mark. Otherwise
    // the server is asked (CheckSaveConflictAsync) and the answer is whether a choice is now pending or the
    // server holds another save while an unlink runs.
    static engine::Task<bool> HasUnresolvedConflictAsync();
    // With a linked account, online, a local save, saving not locked, no reload, no upload running and no
    // choice pending: fetches the account's server save. One this device knows marks the server in sync;
    // an unknown one makes a save choice pending (while an unlink runs it is only noted). Nothing changes
    // when the answer is not 200, is not a save, or an upload began or ended while the request ran.
    static engine::Task<void> CheckSaveConflictAsync();
    // The server's save is known: no device id, this device's own (its device id or linked device id, or
    // its last upload by save time; then remembered), or the stamp this device accepted last.
    static bool IsServerSaveKnown(const PlayerData& server, const PlayerData& local);
    // The save's time is above 0 and equals "OwnUploadedAt_VQ".
    static bool IsOwnUpload(const PlayerData& save);
    // Stores the save's stamp (device id and save time) as the server save this device knows.
    static void RememberServerSave(const PlayerData& save);

    // ---- Save choice ----

    // Makes the choice between this device's save and the server's `json` pending and shows it.
    static void ShowSaveChoice(ExternalAuthProvider provider, std::string externalId, std::string json);
    // `returnsWhenDismissed`: the player already chose once in this process, so closing the popup brings it
    // back; otherwise the choice waits, still pending, for the next start. Without a layer manager the popup
    // follows once one exists.
    static void ShowSaveChoicePopup(ExternalAuthProvider provider, std::string externalId, std::string json,
                                    int version, bool returnsWhenDismissed);
    static engine::Task<void> ShowSaveChoicePopupWhenReadyAsync(ExternalAuthProvider provider,
                                                                std::string externalId, std::string json,
                                                                int version, bool returnsWhenDismissed);
    // "Use cloud data": keeps the local save file aside, replaces it by the server's and reloads the game.
    static engine::Task<void> ChooseServerSaveAsync(ExternalAuthProvider provider, std::string externalId,
                                                    std::string json, int version);
    // "Keep this device's data": uploads this device's save over the server's.
    static engine::Task<void> ChooseLocalSaveAsync(int version);
    // The popup closed without a choice.
    static void OnSaveChoiceDismissed(ExternalAuthProvider provider, std::string externalId, std::string json,
                                      int version, bool returnsWhenDismissed);
    static engine::Task<void> ReshowSaveChoiceAsync(ExternalAuthProvider provider, std::string externalId,
                                                    std::string json, int version);
    // "PendingUseServerSave_VQ": a choice is unanswered and is asked again at the next start.
    static void SetUseServerOnOpenFlag();
    static void ClearUseServerOnOpenFlag();
    static bool IsChoicePending();
    static int ChoiceVersion();

    // ---- Start-up, in this order ----

    // With "PendingUseServerSave_VQ": without a linked account the mark is deleted; a server save this
    // device knows by now deletes it too; an unknown one is offered again as a choice (nothing is applied
    // unasked). Offline or without a readable answer the mark stays. Always false: the start goes on.
    static engine::Task<bool> TryApplyServerSaveOnOpenAsync();
    // Waits while a choice is pending and a layer manager exists (without one the popup follows in the main
    // scene). False when canceled, or when a save was applied or a reload began meanwhile.
    static engine::Task<bool> WaitForSaveChoiceAsync(engine::CancellationToken token);

    // ---- The player's account actions ----

    // Offline: the no-internet popup. Otherwise signs in and links; a conflict shows both saves.
    static engine::Task<void> LinkAsync(ExternalAuthProvider provider);
    static void ShowConflictPopup(ExternalAuthProvider provider, AccountLinkResult conflict);
    // Replaces this device's save by the account's and reloads.
    static engine::Task<void> TakeServerAsync(ExternalAuthProvider provider, Text externalId);
    // Links with this device's save uploaded over the account's.
    static engine::Task<void> ForceLinkAsync(ExternalAuthProvider provider, Text externalId);
    static void LinkSucceeded(ExternalAuthProvider provider);
    // Asks before unlinking; nothing while an unlink or a reload runs.
    static void ConfirmUnlink(ExternalAuthProvider provider);
    // Saves and uploads one last time; only an upload the server confirmed lets the unlink wipe the local
    // progress and reload as a new guest. Otherwise the failure text, and the device stays linked.
    static engine::Task<void> UnlinkAsync(ExternalAuthProvider provider);
    static bool IsUnlinkInProgress();
    static bool ServerRefusedDuringUnlink();

    // Shows the text in the feedback popup; logged only without a layer manager.
    static void Feedback(const std::string& text);
};

}  // namespace game
