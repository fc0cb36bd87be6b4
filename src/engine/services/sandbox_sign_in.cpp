/*
 * Imitates sign-in and a social SDK: the outcome is chosen at the request, and the shared flag
 * behind IsAuthenticated or IsInitialized changes when the answer arrives.
 */
#include "engine/services/sandbox_sign_in.h"

#include <utility>

#include "engine/services/sandbox_delivery.h"

namespace engine {

void SandboxSignIn::Authenticate(std::function<void(const SignInResult&)> done) {
    SignInResult result;
    result.succeeded = !options.NextRequestFails("sign-in");
    if (result.succeeded) {
        result.playerId = playerId;
    } else {
        result.error = options.failureMessage;
    }
    DeliverLater(
        options,
        [flag = authenticated_, result = std::move(result), done = std::move(done)] {
            *flag = result.succeeded;
            // The flag is already written, so done sees the new state. A failed attempt also
            // clears an earlier sign-in.
            if (done) done(result);
        },
        "sign-in");
}

void SandboxSocialSdk::Init(std::function<void(bool)> done, std::function<void(bool)> onVisibility) {
    // An empty callback keeps the earlier one. HideGame and ShowGame call it at once, without
    // waiting for the answer to Init.
    if (onVisibility) onVisibility_ = std::move(onVisibility);
    const bool ok = !options.NextRequestFails("social initialize");
    DeliverLater(
        options,
        [flag = initialized_, ok, done = std::move(done)] {
            *flag = ok;
            if (done) done(ok);
        },
        "social initialize");
}

void SandboxSocialSdk::HideGame() {
    if (onVisibility_) onVisibility_(false);
}

void SandboxSocialSdk::ShowGame() {
    if (onVisibility_) onVisibility_(true);
}

}  // namespace engine
