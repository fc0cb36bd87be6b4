/*
 * Gives the state tests one filled snapshot, the exact payload text it must serialize to, and a
 * way to put raw bytes, sound or broken, into a slot file.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "analytics_sdk/sdk_state_snapshot.h"

namespace game::testing {

// A snapshot with every kind of field filled, and its payload as the slot files hold it.
inline SdkStateSnapshot SampleSdkState() {
    SdkStateSnapshot state;
    // Goes into the envelope, so kSampleSdkPayload has no trace of it.
    state.Generation = 3;
    state.FirstOpenTimestampMillis = 1'700'000'000'000;
    state.FirstOpenEventId = "0123456789abcdef0123456789abcdef";
    state.SessionNumber = 3;
    state.IsFirstOpenSent = true;
    state.CommonProperties.Set("level", int64_t{3});
    state.CommonProperties.Set("name", std::string("Ann \"A\""));
    state.CommonProperties.Set("ratio", 0.5);
    // The null is deliberate: lists may hold one, while a property may not be null itself.
    state.CommonProperties.Set("tags", AnalyticsList{std::string("a"), nullptr});
    // Filled by position: the pseudo id first, then the country.
    state.PersistentProperties = {std::string("tb-00112233-4455-6677-8899-aabbccddeeff"), std::string("__")};
    return state;
}

// Must match SampleSdkState member by member and in order; changing either also changes the golden
// checksum and envelope in the slot file test.
inline constexpr std::string_view kSampleSdkPayload =
    R"json({"first_open_ts_ms":1700000000000,"first_open_event_id":"0123456789abcdef0123456789abcdef","session_number":3,"is_first_open_sent":true,"common_properties":{"level":3,"name":"Ann \"A\"","ratio":0.5,"tags":["a",null]},"sdk_persistent_properties":{"user_pseudo_id":"tb-00112233-4455-6677-8899-aabbccddeeff","country":"__"}})json";

inline void WriteSdkSlotFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace game::testing
