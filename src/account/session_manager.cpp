/*
 * Keeps the linked external account in one in-memory session and copies it to the stored
 * preferences. Restore loads the session, EnableSession and Clear change both places and flush,
 * and the two setters change memory only. The queries read memory alone, so a stored account
 * becomes visible only after Restore.
 */
#include "account/session_manager.h"

#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

struct Session {
    // The two members can disagree, for example an id with no known provider; IsActive demands
    // both.
    std::optional<ExternalAuthProvider> provider;
    std::string externalId;
};

Session& Current() {
    static Session session;
    return session;
}

// Empties the memory only; the stored preferences remain for the next Restore.
const engine::StaticResetRegistration kSessionManagerReset{"SessionManager", [] { Current() = {}; }};

// Maps known numbers one by one, so an unknown stored number never becomes an enum value.
std::optional<ExternalAuthProvider> ProviderFromNumber(int number) {
    switch (number) {
        case static_cast<int>(ExternalAuthProvider::Google):
            return ExternalAuthProvider::Google;
        case static_cast<int>(ExternalAuthProvider::GameCenter):
            return ExternalAuthProvider::GameCenter;
        default:
            return std::nullopt;
    }
}

}  // namespace

void SessionManager::Restore() {
    using engine::PlayerPrefs;
    // The id key alone decides whether an account is stored; a provider number without it is
    // ignored.
    if (!PlayerPrefs::HasKey(kExternalIdKey)) {
        Current() = {};
        return;
    }
    Current().externalId = PlayerPrefs::GetString(kExternalIdKey);
    // A missing number is read as -1. When the number matches no provider the id is still kept,
    // but the session does not count as active.
    Current().provider = ProviderFromNumber(PlayerPrefs::GetInt(kProviderKey, -1));
}

void SessionManager::EnableSession(ExternalAuthProvider provider, const std::string& externalId) {
    Current() = {provider, externalId};
    engine::PlayerPrefs::SetInt(kProviderKey, static_cast<int>(provider));
    engine::PlayerPrefs::SetString(kExternalIdKey, externalId);
    engine::PlayerPrefs::Save();
}

void SessionManager::Clear() {
    Current() = {};
    engine::PlayerPrefs::DeleteKey(kExternalIdKey);
    engine::PlayerPrefs::DeleteKey(kProviderKey);
    engine::PlayerPrefs::Save();
}

bool SessionManager::IsActive() {
    return Current().provider.has_value() && !Current().externalId.empty();
}

std::optional<ExternalAuthProvider> SessionManager::LinkedProvider() {
    return Current().provider;
}

// Refers into the shared session, so a later Restore, Clear or setter changes what the caller
// sees; copy it to keep it.
const std::string& SessionManager::LinkedExternalId() {
    return Current().externalId;
}

void SessionManager::SetLinkedProvider(std::optional<ExternalAuthProvider> provider) {
    Current().provider = provider;
}

void SessionManager::SetLinkedExternalId(std::string externalId) {
    Current().externalId = std::move(externalId);
}

}  // namespace game
