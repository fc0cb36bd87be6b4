/*
 * Makes the successive versions of the SDK state and decides which ids and countries count as well
 * formed. Fresh is the base that Migrated overlays with usable legacy values, while NextSession
 * copies an existing state and repairs its identity. None of them changes the snapshot it starts
 * from.
 */
#include "analytics_sdk/sdk_state_snapshot.h"

#include <fmt/format.h>

#include <limits>

#include "engine/platform/guid.h"

namespace game {

std::string SdkStateSnapshot::Country() const {
    const std::optional<std::string>& stored = PersistentProperties.Country;
    return stored && IsCanonicalCountry(*stored) ? *stored : std::string(UnresolvedCountry);
}

SdkStateSnapshot SdkStateSnapshot::Fresh(int64_t nowMillis) {
    SdkStateSnapshot fresh;
    fresh.FirstOpenTimestampMillis = nowMillis;
    fresh.FirstOpenEventId = engine::Guid::NewGuid().ToStringN();
    fresh.PersistentProperties = {NewUserPseudoId(), std::string(UnresolvedCountry)};
    return fresh;
}

SdkStateSnapshot SdkStateSnapshot::Migrated(const LegacySdkState& legacy, int64_t nowMillis) {
    SdkStateSnapshot migrated = Fresh(nowMillis);
    if (legacy.FirstOpenTimestampMillis >= 1)
        migrated.FirstOpenTimestampMillis = legacy.FirstOpenTimestampMillis;
    // The upper bound leaves room for the increment: 41 becomes 42, while 0 or the int64_t maximum
    // restarts at 1.
    const bool sessionInRange =
        legacy.SessionNumber >= 1 && legacy.SessionNumber <= std::numeric_limits<int64_t>::max() - 1;
    migrated.SessionNumber = sessionInRange ? legacy.SessionNumber + 1 : 1;
    migrated.IsFirstOpenSent = legacy.IsFirstOpenSent;
    // Otherwise the new id from Fresh stays.
    if (legacy.UserPseudoId && IsCanonicalUserPseudoId(*legacy.UserPseudoId))
        migrated.PersistentProperties.UserPseudoId = legacy.UserPseudoId;
    return migrated;
}

SdkStateSnapshot SdkStateSnapshot::NextSession() const {
    SdkStateSnapshot next = *this;
    ++next.Generation;
    ++next.SessionNumber;
    // A canonical id is carried over unchanged, so the installation keeps its identity across
    // sessions.
    if (!UserPseudoId() || !IsCanonicalUserPseudoId(*UserPseudoId()))
        next.PersistentProperties.UserPseudoId = NewUserPseudoId();
    // Replaces a missing or malformed country, such as "us", with the unresolved value.
    next.PersistentProperties.Country = Country();
    return next;
}

std::string SdkStateSnapshot::NewUserPseudoId() {
    return fmt::format("tb-{}", engine::Guid::NewGuid().ToString());
}

bool SdkStateSnapshot::IsCanonicalUserPseudoId(std::string_view value) {
    // 3 characters of prefix and 36 of hyphenated GUID make 39.
    if (value.size() != 39 || !value.starts_with("tb-")) return false;
    const std::string_view guidText = value.substr(3);
    const std::optional<engine::Guid> guid = engine::Guid::Parse(guidText);
    // Formatting back must give the same text, so capital hex digits are refused.
    return guid && guid->ToString() == guidText;
}

bool SdkStateSnapshot::IsCanonicalResolvedCountry(std::string_view value) {
    return value.size() == 2 && value[0] >= 'A' && value[0] <= 'Z' && value[1] >= 'A' && value[1] <= 'Z';
}

bool SdkStateSnapshot::IsCanonicalCountry(std::string_view value) {
    return value == UnresolvedCountry || IsCanonicalResolvedCountry(value);
}

}  // namespace game
