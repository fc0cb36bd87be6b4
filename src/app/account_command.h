#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "account/account_link_result.h"
#include "engine/tasks/task.h"

namespace app {

// Development, --account: once the start has ended (in the main menu or the first run), links, unlinks or
// takes over the account of the desktop's test sign-in (an available placeholder provider, whose stored id
// --account-id fixes) and prints "account: " with the outcome.
class AccountCommand {
public:
    AccountCommand(std::string action, std::optional<std::string> accountId, std::ostream& out);

    // Starts the action the first time the start has ended without an error.
    void Update(bool startEnded);
    // The action ran to its end; the job then ends.
    bool Done() const;

    // "Success 204", "Conflict (server: stage 12, gem 40)", "NetworkError", ... as printed.
    static std::string Describe(const game::AccountLinkResult& result);

private:
    engine::Task<void> Run();

    std::string action_;
    std::optional<std::string> accountId_;
    std::ostream& out_;
    std::optional<engine::Task<void>> running_;
};

}  // namespace app
