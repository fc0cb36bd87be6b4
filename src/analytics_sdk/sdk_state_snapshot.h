#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analytics_sdk/analytics_property_map.h"
#include "analytics_sdk/legacy_sdk_state_migration.h"

namespace game {

// The installation's identity and country, as the state files keep them.
struct SdkPersistentProperties {
    std::optional<std::string> UserPseudoId;
    std::optional<std::string> Country;
};

// One version of the SDK's durable state. Published snapshots are shared as shared_ptr<const ...> and
// never change; a change makes a new one with the next generation.
struct SdkStateSnapshot {
    static constexpr std::string_view UnresolvedCountry = "__";

    int64_t Generation = 1;
    int64_t FirstOpenTimestampMillis = 0;
    // 32 lower-case hex digits.
    std::string FirstOpenEventId;
    int64_t SessionNumber = 1;
    bool IsFirstOpenSent = false;
    AnalyticsPropertyMap CommonProperties;
    SdkPersistentProperties PersistentProperties;

    const std::optional<std::string>& UserPseudoId() const { return PersistentProperties.UserPseudoId; }
    // The stored country when canonical, else UnresolvedCountry.
    std::string Country() const;

    // A new installation at nowMillis.
    static SdkStateSnapshot Fresh(int64_t nowMillis);
    // Taken over from an older SDK version's preferences.
    static SdkStateSnapshot Migrated(const LegacySdkState& legacy, int64_t nowMillis);
    // This state at the start of the next session.
    SdkStateSnapshot NextSession() const;

    // "tb-" and a new random GUID, hyphenated and lower case.
    static std::string NewUserPseudoId();
    // 39 characters: "tb-" and a hyphenated GUID written exactly as it formats (lower case).
    static bool IsCanonicalUserPseudoId(std::string_view value);
    // Two capital letters A to Z.
    static bool IsCanonicalResolvedCountry(std::string_view value);
    static bool IsCanonicalCountry(std::string_view value);
};

}  // namespace game
