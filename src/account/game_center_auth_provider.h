#pragma once

#include "account/external_auth_provider_interface.h"

namespace game {

// The slot-compatible sign-in of the iOS game centre: unavailable in this build, never signs in. Nothing
// constructs it here.
class GameCenterAuthProvider final : public IExternalAuthProvider {
public:
    ExternalAuthProvider Provider() const override { return ExternalAuthProvider::GameCenter; }
    bool IsAvailable() const override { return false; }
    engine::Task<std::optional<std::string>> SignInSilentAsync() override;
    engine::Task<std::optional<std::string>> SignInInteractiveAsync() override;
    engine::Task<void> SignOutAsync() override;
};

}  // namespace game
