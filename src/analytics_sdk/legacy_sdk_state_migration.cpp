/*
 * Reads the values an older SDK version left in the player preferences and turns them into one
 * checked state for the first start. Each number is read as text, parsed strictly and
 * range-checked, and a value that fails is replaced or left empty without giving up the rest.
 * Nothing is written or deleted here.
 */
#include "analytics_sdk/legacy_sdk_state_migration.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "analytics_sdk/sdk_state_snapshot.h"
#include "analytics_sdk/sdk_state_store.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

// 2000-01-01T00:00:00Z.
constexpr int64_t kEarliestLegacyTimestampMillis = 946'684'800'000;
// One day in milliseconds: how far past the present a stored time may lie and still be accepted.
constexpr int64_t kLegacyFutureToleranceMillis = 86'400'000;

// A decimal signed 64-bit integer, white space around it and a leading sign allowed.
std::optional<int64_t> ParseLegacyInteger(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\n\v\f\r") - first + 1);
    // from_chars accepts a minus sign but no plus, so a leading plus is dropped first: " +42 "
    // gives 42, while "+" alone leaves nothing and is refused.
    if (text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, so "12a" gives nothing instead of 12; a number
    // outside 64 bits comes back as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int64_t> StoredLegacyInteger(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return ParseLegacyInteger(engine::PlayerPrefs::GetString(key));
}

std::optional<int64_t> StoredLegacyTimestamp(const std::string& key, int64_t nowMillis) {
    const std::optional<int64_t> stored = StoredLegacyInteger(key);
    // The upper bound stops at the largest integer, because adding the tolerance to a clock value
    // near it would overflow.
    const int64_t latest = nowMillis > std::numeric_limits<int64_t>::max() - kLegacyFutureToleranceMillis
                               ? std::numeric_limits<int64_t>::max()
                               : nowMillis + kLegacyFutureToleranceMillis;
    // The lower bound also refuses times stored in seconds: 1,700,000,000 is far below
    // 946,684,800,000.
    if (!stored || *stored < kEarliestLegacyTimestampMillis || *stored > latest) return std::nullopt;
    return stored;
}

}  // namespace

std::optional<LegacySdkState> LegacySdkStateMigration::TryCapture(
    const std::filesystem::path& persistentDataPath, int64_t nowMillis) {
    try {
        // Once a state file exists the preferences are ignored, so old values cannot replace newer
        // state.
        if (SdkStateStore::HasAnyStateFile(persistentDataPath)) return std::nullopt;
        const bool anyLegacyKey = engine::PlayerPrefs::HasKey("user_pseudo_id") ||
                                  engine::PlayerPrefs::HasKey("first_open_timestamp") ||
                                  engine::PlayerPrefs::HasKey("first_open_candidate_open_ts") ||
                                  engine::PlayerPrefs::HasKey("is_sent_first_open");
        if (!anyLegacyKey) return std::nullopt;

        LegacySdkState legacy;
        legacy.IsFirstOpenSent = engine::PlayerPrefs::GetInt("is_sent_first_open", 0) == 1;
        const std::string storedId = engine::PlayerPrefs::GetString("user_pseudo_id");
        if (SdkStateSnapshot::IsCanonicalUserPseudoId(storedId)) legacy.UserPseudoId = storedId;

        std::optional<int64_t> firstOpen = StoredLegacyTimestamp("first_open_timestamp", nowMillis);
        // Fallbacks in order: the recorded first open, the candidate, then the install time, which
        // counts only when the first open was already sent, and at last the present.
        if (!firstOpen) firstOpen = StoredLegacyTimestamp("first_open_candidate_open_ts", nowMillis);
        if (!firstOpen && legacy.IsFirstOpenSent)
            firstOpen = StoredLegacyTimestamp("install_timestamp", nowMillis);
        legacy.FirstOpenTimestampMillis = firstOpen.value_or(nowMillis);

        const std::optional<int64_t> session = StoredLegacyInteger("session_number");
        // The upper limit leaves room to add one to the session number without overflow.
        const bool sessionInRange =
            session && *session >= 1 && *session <= std::numeric_limits<int64_t>::max() - 1;
        legacy.SessionNumber = sessionInRange ? *session : 0;
        return legacy;
    } catch (const std::exception& failure) {
        engine::Log::Warning("The older SDK state could not be read ({}); starting without it",
                             failure.what());
        return std::nullopt;
    }
}

}  // namespace game
