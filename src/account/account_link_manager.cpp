#include "account/account_link_manager.h"

#include "engine/platform/static_resets.h"

namespace game {

namespace {

const engine::StaticResetRegistration kAccountLinkManagerReset{"AccountLinkManager",
                                                               &AccountLinkManager::ResetOnPlay};

}  // namespace

void AccountLinkManager::ResetOnPlay() {
    google_.reset();
    gameCenter_.reset();
}

void AccountLinkManager::Init() {
    if (!google_) google_ = Fallback(ExternalAuthProvider::Google);
    if (!gameCenter_) gameCenter_ = Fallback(ExternalAuthProvider::GameCenter);
}

void AccountLinkManager::Register(std::shared_ptr<IExternalAuthProvider> googleProvider,
                                  std::shared_ptr<IExternalAuthProvider> gameCenterProvider) {
    google_ = googleProvider ? std::move(googleProvider) : Fallback(ExternalAuthProvider::Google);
    gameCenter_ =
        gameCenterProvider ? std::move(gameCenterProvider) : Fallback(ExternalAuthProvider::GameCenter);
}

std::shared_ptr<IExternalAuthProvider> AccountLinkManager::Fallback(ExternalAuthProvider kind) {
    return std::make_shared<EditorAuthProvider>(kind);
}

std::shared_ptr<IExternalAuthProvider> AccountLinkManager::Get(ExternalAuthProvider kind) {
    if (!google_ || !gameCenter_) Register(nullptr, nullptr);
    return kind == ExternalAuthProvider::Google ? google_ : gameCenter_;
}

}  // namespace game
