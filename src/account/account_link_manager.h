#pragma once

#include <memory>
#include <optional>
#include <string>

#include "account/account_link_result.h"
#include "account/external_auth_provider_interface.h"
#include "data/records/player_data.h"
#include "engine/tasks/task.h"

namespace game {

// The account operations against the game server, without any user interface, and the registry of
// sign-in providers (one slot per provider kind). Main thread; each operation completes with a result,
// never with an exception: a provider's failure reads as a cancelled sign-in and is logged.
class AccountLinkManager {
public:
    AccountLinkManager() = delete;

    // ---- Provider registry ----

    // Fills each empty slot with its kind's fall-back.
    static void Init();
    // Stores both; a missing one is replaced by its kind's fall-back.
    static void Register(std::shared_ptr<IExternalAuthProvider> googleProvider,
                         std::shared_ptr<IExternalAuthProvider> gameCenterProvider);
    // A new unavailable placeholder of that kind.
    static std::shared_ptr<IExternalAuthProvider> Fallback(ExternalAuthProvider kind);
    // Fills the registry first when a slot is empty; Google for Google, the game-centre slot otherwise.
    static std::shared_ptr<IExternalAuthProvider> Get(ExternalAuthProvider kind);

    static const std::shared_ptr<IExternalAuthProvider>& GoogleProvider() { return google_; }
    static const std::shared_ptr<IExternalAuthProvider>& GameCenterProvider() { return gameCenter_; }

    static void ResetOnPlay();

    // ---- The save's account ids and summaries ----

    // A local save exists and holds an id for the provider.
    static bool IsLinkedLocally(ExternalAuthProvider provider);
    // Writes the provider's id field of the local save and its linked-at time (now, or 0 for no id);
    // nothing without a local save. The save is not written.
    static void SetLocalExternalId(ExternalAuthProvider provider, const Text& id);
    // The save read from its JSON; none for an empty or unreadable text.
    static std::optional<PlayerData> TryParsePlayerData(const std::string& json);
    static std::optional<RemotePlayerSummary> Summarize(const PlayerData* save);
    static std::optional<RemotePlayerSummary> PeekLocalSummary();
    static std::optional<RemotePlayerSummary> PeekRemoteSummary(const std::string& remoteJson);

    // ---- Operations ----

    // Signs in with the provider, then links this device's progress to the account, or reports the
    // account's own server save as a conflict.
    static engine::Task<AccountLinkResult> LinkAsync(ExternalAuthProvider provider);
    // Links this device's progress to the account and uploads it there. The server's guest copy of this
    // device is removed only after the account holds the upload; a link whose uploads fail is rolled back
    // and the guest copy sent again (the upload stays owed when that fails too).
    static engine::Task<AccountLinkResult> LinkWithExternalIdAsync(ExternalAuthProvider provider,
                                                                   Text externalId, bool force);
    // Unlinks the provider: on the server unless the local progress is wiped (then the account keeps its
    // link and its save); a server refusal stops it unless ignored.
    static engine::Task<AccountLinkResult> UnlinkAsync(ExternalAuthProvider provider, bool wipeLocal,
                                                       bool ignoreServerFailure);
    // Replaces this device's progress by the account's server save and makes the account the session's.
    static engine::Task<AccountLinkResult> TakeServerAccountAsync(ExternalAuthProvider provider,
                                                                  Text externalId);
    // Checks the server save (size, strict reading, the save's own checks), keeps the local save file
    // beside it as "playerData_VQ.dat.replaced-{UTC ms}", then replaces the local save by it. False, with
    // the local save unchanged, when any step fails.
    static engine::Task<bool> ApplyRemotePlayerDataAsync(ExternalAuthProvider provider, Text externalId,
                                                         std::string serverJson);
    // Asks the server to remove this device's guest copy; the answer is not used.
    static engine::Task<void> RemoveGuestDocumentAsync();

private:
    static inline std::shared_ptr<IExternalAuthProvider> google_;
    static inline std::shared_ptr<IExternalAuthProvider> gameCenter_;
};

}  // namespace game
