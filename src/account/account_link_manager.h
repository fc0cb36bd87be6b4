#pragma once

#include <memory>

#include "account/external_auth_provider_interface.h"

namespace game {

// The registry of sign-in providers, one slot per provider kind.
class AccountLinkManager {
public:
    AccountLinkManager() = delete;

    // Fills each empty slot with its kind's fall-back.
    static void Init();
    // Stores both; a missing one is replaced by its kind's fall-back.
    static void Register(std::shared_ptr<IExternalAuthProvider> googleProvider,
                         std::shared_ptr<IExternalAuthProvider> gameCenterProvider);
    // A new unavailable placeholder of that kind.
    static std::shared_ptr<IExternalAuthProvider> Fallback(ExternalAuthProvider kind);
    // Fills the registry first when a slot is empty; Google for Google, the game-centre slot otherwise.
    static std::shared_ptr<IExternalAuthProvider> Get(ExternalAuthProvider kind);

    static const std::shared_ptr<IExternalAuthProvider>& GoogleProvider() { return google_; }
    static const std::shared_ptr<IExternalAuthProvider>& GameCenterProvider() { return gameCenter_; }

    static void ResetOnPlay();

private:
    static inline std::shared_ptr<IExternalAuthProvider> google_;
    static inline std::shared_ptr<IExternalAuthProvider> gameCenter_;
};

}  // namespace game
