/*
 * Links, unlinks and takes over external accounts, and puts a server save in place of the local
 * one. A link signs in, looks the returned id up on the server and goes on only after a 404; a
 * save found there goes back to the caller as a conflict. The link request has to succeed before
 * the session is enabled and the local progress uploaded, and the guest document is removed last,
 * once no upload is owed. Failed saves are logged, so whether an upload arrived is read from a
 * PlayerPrefs mark. A server save is stored only after it was accepted and the old file was copied
 * aside.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "account/account_link_manager.h"
#include "account/account_sync_flow.h"
#include "account/request_response_handler.h"
#include "account/server_save_check.h"
#include "account/session_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"
#include "engine/text/date_time.h"

namespace game {

namespace {

// Leaves ConflictRemotePlayerJson unset; the two conflict paths fill it in themselves.
AccountLinkResult LinkResultOf(AccountLinkStatus status, Text externalId = std::nullopt,
                               int32_t httpStatus = 0) {
    AccountLinkResult result;
    result.Status = status;
    result.ExternalId = std::move(externalId);
    result.HttpStatusCode = httpStatus;
    return result;
}

// No answer (0) is the network's failure; any other unexpected status is the server's.
AccountLinkResult LinkFailureOfStatus(int32_t status, Text externalId = std::nullopt) {
    // A status of 500 gives ServerError, and so does a 200 whose body was empty in LinkAsync. The
    // raw status stays in the result in both cases.
    return LinkResultOf(status == 0 ? AccountLinkStatus::NetworkError : AccountLinkStatus::ServerError,
                        std::move(externalId), status);
}

// An empty string counts the same as an absent one. LinkAsync also uses this on the fetched JSON,
// so an empty body is not taken for an existing save.
bool HasLinkId(const Text& id) {
    return id && !id->empty();
}

// Only the presence of the key matters, not its value. It is read after an upload was awaited,
// because SaveForLink swallows the exception and returns nothing.
bool ServerUploadOwed() {
    return engine::PlayerPrefs::HasKey(DataManager::PendingServerSaveKey);
}

// The provider's interactive sign-in; none when it failed, logged.
engine::Task<Text> SignInForLink(std::shared_ptr<IExternalAuthProvider> provider) {
    // A failure ends as nullopt, which LinkAsync turns into AuthCanceled, so the caller cannot
    // tell it from a real cancel; only the log can. The provider is taken by value, which keeps it
    // alive while the sign-in is open.
    try {
        Text id = co_await provider->SignInInteractiveAsync();
        co_return id;
    } catch (const std::exception& error) {
        engine::Log::Error("account: the {} sign-in failed ({}); taken as cancelled",
                           ExternalAuthProviderName(provider->Provider()), error.what());
    }
    co_return std::nullopt;
}

// A save whose failure is logged here: the owed-upload mark tells the link what reached the server.
engine::Task<void> SaveForLink(engine::Task<void> save, const char* step) {
    // The step text is held as a bare pointer across the await, so it has to outlive the
    // coroutine; string literals do.
    try {
        co_await std::move(save);
    } catch (const std::exception& error) {
        engine::Log::Error("account: {} failed: {}", step, error.what());
    }
}

// The copy just made counts too: with four copies in the folder, the oldest one goes.
constexpr size_t kReplacedSaveFilesKept = 3;

// The kept copies beside the save file, by the UTC milliseconds of their names, newest first; only the last
// few are kept. A copy that cannot be removed is logged and stays.
void PruneReplacedSaveFiles(const std::filesystem::path& main) {
    const std::string prefix = main.filename().string() + ".replaced-";
    std::vector<std::pair<int64_t, std::filesystem::path>> kept;
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end, the list stays empty and
    // nothing is removed.
    for (const auto& entry : std::filesystem::directory_iterator(main.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        int64_t stamp = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        // The whole rest of the name has to be a number. A tail of "1700" is taken, while "1700x"
        // or an empty tail is skipped, so files that merely share the prefix are left alone.
        auto [end, parsed] = std::from_chars(first, last, stamp);
        if (parsed != std::errc() || end != last) continue;
        kept.emplace_back(stamp, entry.path());
    }
    if (kept.size() <= kReplacedSaveFilesKept) return;
    // Compared as numbers, because as text "999" would sort as newer than "1000".
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = kReplacedSaveFilesKept; i < kept.size(); ++i) {
        // The call clears the error code when it succeeds, so one failed removal is not reported
        // again for the next file.
        std::filesystem::remove(kept[i].second, error);
        if (error)
            engine::Log::Warning("account: an old kept save {} could not be removed ({})",
                                 kept[i].second.filename().string(), error.message());
    }
}

// Copies the local save file beside it before a server save replaces it; false when it exists and could
// not be copied.
bool KeepReplacedSaveFile() {
    const std::filesystem::path main = engine::PersistentFiles::Root() / LocalDatabaseManager::kMainFileName;
    std::error_code error;
    // Without a save file there is nothing to lose, so the answer is true. If the check itself
    // failed, the error is set and the answer is false, as a file might still be there.
    if (!std::filesystem::exists(main, error)) return !error;
    std::filesystem::path kept = main;
    // PruneReplacedSaveFiles reads this name back, so a change of the format has to be made in
    // both places.
    kept += fmt::format(".replaced-{}", engine::DateTime::UtcNow().ToUnixMilliseconds());
    std::filesystem::copy_file(main, kept, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        engine::Log::Error("account: the local save could not be kept as {} ({}); it is not replaced",
                           kept.filename().string(), error.message());
        return false;
    }
    // Pruned only after the new copy exists, so a failed copy does not cost an older one.
    PruneReplacedSaveFiles(main);
    return true;
}

}  // namespace

// The lookup decides: 200 with a body returns Conflict together with the server's save, 404 links,
// and any other answer is a failure. No session is enabled before the lookup has answered.
engine::Task<AccountLinkResult> AccountLinkManager::LinkAsync(ExternalAuthProvider provider) {
    std::shared_ptr<IExternalAuthProvider> signIn = Get(provider);
    if (!signIn->IsAvailable()) co_return LinkResultOf(AccountLinkStatus::AuthUnavailable);
    Text id = co_await SignInForLink(signIn);
    if (!HasLinkId(id)) co_return LinkResultOf(AccountLinkStatus::AuthCanceled);

    ExternalGetResult existing = co_await RequestResponseHandler::ExternalGetAsync(provider, id);
    if (existing.status == 200 && HasLinkId(existing.json)) {
        AccountLinkResult conflict = LinkResultOf(AccountLinkStatus::Conflict, id, 200);
        conflict.ConflictRemotePlayerJson = std::move(existing.json);
        co_return conflict;
    }
    if (existing.status == 404) {
        // Not forced: if the account was taken since the lookup, a 409 to the link request still
        // comes back as Conflict.
        AccountLinkResult linked = co_await LinkWithExternalIdAsync(provider, id, false);
        co_return linked;
    }
    co_return LinkFailureOfStatus(existing.status);
}

engine::Task<AccountLinkResult> AccountLinkManager::LinkWithExternalIdAsync(ExternalAuthProvider provider,
                                                                            Text externalId, bool force) {
    if (!HasLinkId(externalId)) co_return LinkResultOf(AccountLinkStatus::AuthCanceled);
    // The latest progress on disk and on the server as this device's guest copy.
    co_await SaveForLink(DataManager::SavePlayerData(), "the save before the link");

    // Only 204 counts as success. With 409 the body is passed on as the server's save, so the
    // caller gets the same kind of conflict as from the lookup.
    ExternalLinkResult link = co_await RequestResponseHandler::ExternalLinkAsync(provider, externalId, force);
    if (link.status == 409) {
        AccountLinkResult conflict = LinkResultOf(AccountLinkStatus::Conflict, externalId, 409);
        conflict.ConflictRemotePlayerJson = std::move(link.body);
        co_return conflict;
    }
    if (link.status != 204) co_return LinkFailureOfStatus(link.status);

    // From here on there is local state to undo, so the steps below either finish the link or go
    // back through UnlinkAsync.
    SetLocalExternalId(provider, externalId);
    SessionManager::EnableSession(provider, *externalId);
    // Starts the in-sync period, during which HasUnresolvedConflictAsync answers without asking
    // the server, unless a choice is pending.
    AccountSyncFlow::MarkServerInSync();
    co_await SaveForLink(DataManager::SavePlayerDataOverwritingServerAsync(), "the upload to the account");
    // The mark is read anew after each attempt, so the second upload runs only if the first left
    // it set.
    if (ServerUploadOwed())
        co_await SaveForLink(DataManager::SavePlayerDataOverwritingServerAsync(), "the second upload");
    if (ServerUploadOwed()) {
        // The guest copy was kept, so the server still holds this progress; it is sent again as the
        // guest's, and stays owed when that fails too.
        co_await UnlinkAsync(provider, false, true);
        co_await SaveForLink(DataManager::SavePlayerData(), "the guest upload after the roll-back");
        co_return LinkResultOf(AccountLinkStatus::NetworkError, externalId);
    }
    // Has to stay behind the owed-upload test: removed earlier, the guest copy would be missing
    // when the roll-back needs it.
    co_await RemoveGuestDocumentAsync();
    co_return LinkResultOf(AccountLinkStatus::Success, externalId, 204);
}

engine::Task<void> AccountLinkManager::RemoveGuestDocumentAsync() {
    co_await RequestResponseHandler::RemovePlayerOnServer(RequestResponseHandler::DeviceId());
}

// With wipeLocal the server is not asked and the local progress is erased. Otherwise the server
// unlinks first, and a refusal stops everything with the session still in place, unless
// ignoreServerFailure is set, as in the roll-back of a link.
engine::Task<AccountLinkResult> AccountLinkManager::UnlinkAsync(ExternalAuthProvider provider, bool wipeLocal,
                                                                bool ignoreServerFailure) {
    if (!wipeLocal) {
        const bool unlinked = co_await RequestResponseHandler::ExternalUnlinkAsync(provider);
        if (!unlinked && !ignoreServerFailure) co_return LinkResultOf(AccountLinkStatus::ServerError);
    }
    // The comparison leaves a session held with another provider untouched.
    if (SessionManager::LinkedProvider() == provider) SessionManager::Clear();
    try {
        // The session may already be cleared here, so stopping on a failed sign-out would leave
        // the local id or progress behind.
        co_await Get(provider)->SignOutAsync();
    } catch (const std::exception& error) {
        engine::Log::Error("account: the {} sign-out failed ({}); the unlink goes on",
                           ExternalAuthProviderName(provider), error.what());
    }
    if (wipeLocal) {
        try {
            co_await DataManager::WipeLocalPlayerDataAsync();
        } catch (const std::exception& error) {
            engine::Log::Error("account: wiping the local progress failed: {}", error.what());
            co_return LinkResultOf(AccountLinkStatus::ServerError);
        }
    } else {
        SetLocalExternalId(provider, std::nullopt);
        // Not awaited: the unlink reports Success without waiting for this save, and a failure
        // only reaches the log.
        SaveForLink(DataManager::SavePlayerData(), "the save after the unlink").Forget();
    }
    co_return LinkResultOf(AccountLinkStatus::Success);
}

// The session is enabled last, so a refused sign-in or a save that could not be applied does not
// switch it on.
engine::Task<AccountLinkResult> AccountLinkManager::TakeServerAccountAsync(ExternalAuthProvider provider,
                                                                           Text externalId) {
    ExternalSignInResult signIn = co_await RequestResponseHandler::ExternalSignInAsync(provider, externalId);
    if (!signIn.ok) co_return LinkFailureOfStatus(signIn.status);
    const bool applied =
        co_await ApplyRemotePlayerDataAsync(provider, externalId, signIn.body.value_or(std::string()));
    if (!applied) co_return LinkResultOf(AccountLinkStatus::ServerError, std::nullopt, signIn.status);

    // Applying the save remembered the stamp of the sign-in body; this second read remembers the
    // one the server reports now. If it fails, the operation still succeeds.
    ExternalGetResult known = co_await RequestResponseHandler::ExternalGetAsync(provider, externalId);
    if (known.status == 200 && known.json) {
        if (std::optional<PlayerData> save = TryParsePlayerData(*known.json))
            AccountSyncFlow::RememberServerSave(*save);
    }
    SessionManager::EnableSession(provider, externalId.value_or(std::string()));
    co_return LinkResultOf(AccountLinkStatus::Success, externalId, signIn.status);
}

engine::Task<bool> AccountLinkManager::ApplyRemotePlayerDataAsync(ExternalAuthProvider provider,
                                                                  Text externalId, std::string serverJson) {
    // The check, the id and the copy of the old file all come before the replacement, so each
    // early exit up to there leaves the local save untouched.
    try {
        std::optional<PlayerData> save = ServerSaveCheck::ReadAcceptable(serverJson);
        if (!save) co_return false;
        (provider == ExternalAuthProvider::Google ? save->GoogleId : save->GameCenterId) = externalId;
        if (!KeepReplacedSaveFile()) co_return false;
        // The next step moves the save away, and its stamp is still needed afterwards.
        const PlayerData remembered = *save;
        const bool replaced = co_await DataManager::ReplaceLocalPlayerDataAsync(std::move(save));
        if (!replaced) co_return false;
        // Remembered only once it is in place; otherwise later conflict checks would accept a save
        // this device never took.
        AccountSyncFlow::RememberServerSave(remembered);
        co_return true;
    } catch (const std::exception& error) {
        engine::Log::Error("account: applying the server save failed: {}", error.what());
    }
    co_return false;
}

}  // namespace game
