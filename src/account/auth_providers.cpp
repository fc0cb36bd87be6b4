/*
 * Implements three external sign-ins that all answer with an account id or none: one keeps a
 * made-up id in the stored preferences, one never signs in, and one asks the game-services
 * library. The library answers through a callback, which RequestGameServicesSignIn turns into a
 * task that can be awaited. Only the preference-backed sign-in has anything to undo on sign-out.
 */
#include <memory>

#include "account/external_auth_provider_interface.h"
#include "account/game_center_auth_provider.h"
#include "account/google_play_games_auth_provider.h"
#include "engine/platform/guid.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/outside_services.h"
#include "engine/tasks/completion_source.h"

namespace game {

namespace {

using SignInRequest = void (engine::SignInService::*)(std::function<void(const engine::SignInResult&)>);

// One authentication request of the game-services library: its player id on success, else none.
engine::Task<std::optional<std::string>> RequestGameServicesSignIn(
    std::shared_ptr<engine::SignInService> service, SignInRequest request) {
    // The callback takes its own copy of this source, and setting the result there completes the
    // task awaited below. The service is held by value, so the coroutine keeps it alive until the
    // answer comes.
    engine::CompletionSource<std::optional<std::string>> answer;
    ((*service).*request)([answer](const engine::SignInResult& result) mutable {
        // A success without a player id counts as no account, so callers do not receive an empty
        // id from here.
        answer.TrySetResult(result.succeeded && !result.playerId.empty()
                                ? std::optional<std::string>(result.playerId)
                                : std::nullopt);
    });
    engine::Task<std::optional<std::string>> waiting = answer.Task();
    std::optional<std::string> id = co_await std::move(waiting);
    co_return id;
}

}  // namespace

std::string EditorAuthProvider::StorageKey() const {
    // The provider's name in the key keeps the ids of two providers apart, as in
    // "EditorExternalId_Google".
    return "EditorExternalId_" + std::string(ExternalAuthProviderName(provider_));
}

engine::Task<std::optional<std::string>> EditorAuthProvider::SignInSilentAsync() {
    std::string stored = engine::PlayerPrefs::GetString(StorageKey());
    if (stored.empty()) co_return std::nullopt;
    co_return stored;
}

engine::Task<std::optional<std::string>> EditorAuthProvider::SignInInteractiveAsync() {
    const std::string key = StorageKey();
    std::string stored = engine::PlayerPrefs::GetString(key);
    if (stored.empty()) {
        stored = "editor_";
        stored.append(ExternalAuthProviderName(provider_))
            .append("_")
            .append(engine::Guid::NewGuid().ToStringN());
        // The id is stored before it is returned, so later silent and interactive sign-ins give
        // the same account until sign-out.
        engine::PlayerPrefs::SetString(key, stored);
        engine::PlayerPrefs::Save();
    }
    co_return stored;
}

engine::Task<void> EditorAuthProvider::SignOutAsync() {
    // With the id gone, the next interactive sign-in makes a new one, which is a different account
    // and not the earlier one again.
    engine::PlayerPrefs::DeleteKey(StorageKey());
    engine::PlayerPrefs::Save();
    co_return;
}

engine::Task<std::optional<std::string>> GameCenterAuthProvider::SignInSilentAsync() {
    // Callers see the same answer as for a sign-in that failed.
    co_return std::nullopt;
}

engine::Task<std::optional<std::string>> GameCenterAuthProvider::SignInInteractiveAsync() {
    co_return std::nullopt;
}

engine::Task<void> GameCenterAuthProvider::SignOutAsync() {
    co_return;
}

engine::Task<std::optional<std::string>> GooglePlayGamesAuthProvider::SignInSilentAsync() {
    std::shared_ptr<engine::SignInService> service = engine::OutsideServices::SignIn();
    if (!service) co_return std::nullopt;
    // Both conditions are needed: a service that is authenticated but has no player id still goes
    // on to the request below.
    if (service->IsAuthenticated() && !service->PlayerId().empty()) co_return service->PlayerId();
    std::optional<std::string> id =
        co_await RequestGameServicesSignIn(service, &engine::SignInService::Authenticate);
    co_return id;
}

engine::Task<std::optional<std::string>> GooglePlayGamesAuthProvider::SignInInteractiveAsync() {
    // The silent way comes first, so a player who is already signed in gets the id without the
    // manual request.
    engine::Task<std::optional<std::string>> silent = SignInSilentAsync();
    std::optional<std::string> id = co_await std::move(silent);
    if (id && !id->empty()) co_return id;
    // No id from the silent attempt may also mean there was no service, so it is checked again
    // before use.
    std::shared_ptr<engine::SignInService> service = engine::OutsideServices::SignIn();
    if (!service) co_return std::nullopt;
    std::optional<std::string> signedIn =
        co_await RequestGameServicesSignIn(service, &engine::SignInService::AuthenticateManually);
    co_return signedIn;
}

engine::Task<void> GooglePlayGamesAuthProvider::SignOutAsync() {
    // Nothing is signed out in the library, so a silent sign-in afterwards can return the same
    // player id at once.
    co_return;
}

}  // namespace game
