#pragma once

#include <optional>
#include <string>

#include "account/external_auth_provider.h"

namespace game {

// The linked external account of this device, kept in stored preferences. Main thread only.
class SessionManager {
public:
    static constexpr const char* kExternalIdKey = "ActiveSessionExternalId_VQ";
    static constexpr const char* kProviderKey = "ActiveSessionProvider_VQ";

    // Reads the linked account from the stored preferences; clears both members when the id key is missing.
    // A provider number other than a known provider reads as none.
    static void Restore();
    // Sets both members and stores them (the provider's number and the id), flushing the preferences.
    static void EnableSession(ExternalAuthProvider provider, const std::string& externalId);
    // Clears both members, deletes the two preferences and flushes them.
    static void Clear();
    // A provider is set and the external id is not empty.
    static bool IsActive();

    // Plain members: setting them leaves the stored preferences alone.
    static std::optional<ExternalAuthProvider> LinkedProvider();
    static const std::string& LinkedExternalId();
    static void SetLinkedProvider(std::optional<ExternalAuthProvider> provider);
    static void SetLinkedExternalId(std::string externalId);
};

}  // namespace game
