#include <memory>

#include "account/external_auth_provider_interface.h"
#include "account/google_play_games_auth_provider.h"
#include "engine/services/outside_services.h"
#include "engine/tasks/completion_source.h"

namespace game {

namespace {

engine::Task<std::optional<std::string>> Authenticate() {
    std::shared_ptr<engine::SignInService> service = engine::OutsideServices::SignIn();
    if (!service) co_return std::nullopt;
    engine::CompletionSource<std::optional<std::string>> answer;
    service->Authenticate([answer](const engine::SignInResult& result) mutable {
        answer.TrySetResult(result.succeeded && !result.playerId.empty()
                                ? std::optional<std::string>(result.playerId)
                                : std::nullopt);
    });
    engine::Task<std::optional<std::string>> waiting = answer.Task();
    std::optional<std::string> id = co_await std::move(waiting);
    co_return id;
}

}  // namespace

engine::Task<std::optional<std::string>> EditorAuthProvider::SignInSilentAsync() {
    co_return std::nullopt;
}

engine::Task<std::optional<std::string>> EditorAuthProvider::SignInInteractiveAsync() {
    co_return std::nullopt;
}

engine::Task<void> EditorAuthProvider::SignOutAsync() {
    co_return;
}

engine::Task<std::optional<std::string>> GooglePlayGamesAuthProvider::SignInSilentAsync() {
    return Authenticate();
}

engine::Task<std::optional<std::string>> GooglePlayGamesAuthProvider::SignInInteractiveAsync() {
    engine::Task<std::optional<std::string>> silent = SignInSilentAsync();
    std::optional<std::string> id = co_await std::move(silent);
    if (id && !id->empty()) co_return id;
    engine::Task<std::optional<std::string>> interactive = Authenticate();
    std::optional<std::string> signedIn = co_await std::move(interactive);
    co_return signedIn;
}

engine::Task<void> GooglePlayGamesAuthProvider::SignOutAsync() {
    co_return;
}

}  // namespace game
