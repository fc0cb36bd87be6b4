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

// The placeholder sign-in: keeps a made-up account id in the stored preferences instead of asking any
// service. The registry fills empty slots with unavailable ones; an available one is the desktop's test
// sign-in. Every operation completes at once.
class EditorAuthProvider final : public IExternalAuthProvider {
public:
    EditorAuthProvider(ExternalAuthProvider provider, bool isAvailable)
        : provider_(provider), isAvailable_(isAvailable) {}
    ExternalAuthProvider Provider() const override { return provider_; }
    bool IsAvailable() const override { return isAvailable_; }
    // The stored id, or none.
    engine::Task<std::optional<std::string>> SignInSilentAsync() override;
    // The stored id; a new "editor_{name}_{32 hex digits}" is made and stored first when there is none.
    engine::Task<std::optional<std::string>> SignInInteractiveAsync() override;
    // Forgets the stored id.
    engine::Task<void> SignOutAsync() override;

    // "EditorExternalId_{name}" with the provider's enumeration name.
    std::string StorageKey() const;

private:
    ExternalAuthProvider provider_;
    bool isAvailable_;
};

}  // namespace game
