#pragma once

#include <optional>
#include <string>

#include "account/external_auth_provider.h"
#include "engine/tasks/task.h"

namespace game {

// One external sign-in. An account id is opaque text; none or empty means no account.
class IExternalAuthProvider {
public:
    virtual ~IExternalAuthProvider() = default;
    virtual ExternalAuthProvider Provider() const = 0;
    virtual bool IsAvailable() const = 0;
    // The account id when one can be signed in without asking the player.
    virtual engine::Task<std::optional<std::string>> SignInSilentAsync() = 0;
    // The account id, or none when the player cancelled or sign-in failed.
    virtual engine::Task<std::optional<std::string>> SignInInteractiveAsync() = 0;
    virtual engine::Task<void> SignOutAsync() = 0;
};

// Stands in a registry slot where no real sign-in exists: never available, never signs in.
class EditorAuthProvider final : public IExternalAuthProvider {
public:
    explicit EditorAuthProvider(ExternalAuthProvider provider) : provider_(provider) {}
    ExternalAuthProvider Provider() const override { return provider_; }
    bool IsAvailable() const override { return false; }
    engine::Task<std::optional<std::string>> SignInSilentAsync() override;
    engine::Task<std::optional<std::string>> SignInInteractiveAsync() override;
    engine::Task<void> SignOutAsync() override;

private:
    ExternalAuthProvider provider_;
};

}  // namespace game
