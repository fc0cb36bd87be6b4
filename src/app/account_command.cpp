/*
 * Runs one account action as a coroutine and prints its outcome. Update, called repeatedly, waits
 * for the start to end, registers the test provider and launches Run once; Done then reports
 * completion. The output stream is held by reference and must outlive the command.
 */
#include "app/account_command.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "account/account_link_manager.h"
#include "account/external_auth_provider_interface.h"
#include "engine/platform/player_prefs.h"

namespace app {

namespace {

constexpr game::ExternalAuthProvider kTestSignInProvider = game::ExternalAuthProvider::Google;

}  // namespace

AccountCommand::AccountCommand(std::string action, std::optional<std::string> accountId, std::ostream& out)
    : action_(std::move(action)), accountId_(std::move(accountId)), out_(out) {}

void AccountCommand::Update(bool startEnded) {
    // An engaged running_ also marks a finished action, so later calls never start it twice.
    if (running_ || !startEnded) return;
    auto provider = std::make_shared<game::EditorAuthProvider>(kTestSignInProvider, true);
    // Stored before the provider is registered and used, so that the sign-in can find the fixed
    // id.
    if (accountId_) engine::PlayerPrefs::SetString(provider->StorageKey(), *accountId_);
    game::AccountLinkManager::Register(provider, nullptr);
    running_.emplace(Run());
}

bool AccountCommand::Done() const {
    return running_ && running_->IsCompleted();
}

std::string AccountCommand::Describe(const game::AccountLinkResult& result) {
    std::string text(game::AccountLinkStatusName(result.Status));
    if (result.Status == game::AccountLinkStatus::Conflict && result.ConflictRemotePlayerJson) {
        // Without a readable summary a conflict falls through to the plain form, such as "Conflict
        // 409".
        if (auto server = game::AccountLinkManager::PeekRemoteSummary(*result.ConflictRemotePlayerJson))
            return fmt::format("{} (server: stage {}, gem {})", text, server->Level, server->Gem);
    }
    if (result.HttpStatusCode != 0) text += fmt::format(" {}", result.HttpStatusCode);
    return text;
}

engine::Task<void> AccountCommand::Run() {
    game::AccountLinkResult result;
    try {
        if (action_ == "link") {
            result = co_await game::AccountLinkManager::LinkAsync(kTestSignInProvider);
        } else if (action_ == "unlink") {
            result = co_await game::AccountLinkManager::UnlinkAsync(kTestSignInProvider, false, false);
        } else {
            // Anything other than "link" or "unlink" lands here and takes over the server account,
            // so action names must be checked beforehand.
            game::Text id =
                co_await game::AccountLinkManager::Get(kTestSignInProvider)->SignInInteractiveAsync();
            result = co_await game::AccountLinkManager::TakeServerAccountAsync(kTestSignInProvider, id);
        }
    } catch (const std::exception& error) {
        // Caught here so that a failed action still ends the task and Done can turn true.
        out_ << "account: failed: " << error.what() << "\n";
        co_return;
    }
    out_ << "account: " << Describe(result) << "\n";
}

}  // namespace app
