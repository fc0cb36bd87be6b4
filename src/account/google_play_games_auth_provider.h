#pragma once

#include "account/external_auth_provider_interface.h"

namespace game {

// The game-services sign-in of the Android platform, over the engine's sign-in service.
class GooglePlayGamesAuthProvider final : public IExternalAuthProvider {
public:
    ExternalAuthProvider Provider() const override { return ExternalAuthProvider::Google; }
    bool IsAvailable() const override { return true; }
    engine::Task<std::optional<std::string>> SignInSilentAsync() override;
    engine::Task<std::optional<std::string>> SignInInteractiveAsync() override;
    // The service is not asked to sign out.
    engine::Task<void> SignOutAsync() override;
};

}  // namespace game
