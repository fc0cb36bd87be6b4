/*
 * Turns state snapshots into checksummed JSON text in slot files and back. Writing goes from the
 * snapshot to payload text, then to an envelope that carries that text as a string beside its
 * checksum, then to disk. Loading runs the other way: file size, envelope, checksum, and only then
 * the payload's fields. The reading helpers throw at the first thing they do not accept and
 * LoadSlot turns that into a null slot, so LoadLatest only has to compare generations. No state is
 * kept between calls and nothing here takes a lock.
 */
#include "analytics_sdk/sdk_state_file_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>

#include "analytics_sdk/analytics_property_contract.h"
#include "analytics_sdk/analytics_value_json.h"
#include "engine/json/compact_json_writer.h"
#include "engine/json/strict_json_reader.h"
#include "engine/platform/guid.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/sha256.h"

namespace game {
namespace {

using SlotJson = nlohmann::ordered_json;

// The last millisecond of the year 9999.
constexpr int64_t kLatestFirstOpenMillis = 253'402'300'799'999;

// Why a slot is not a candidate; caught where the slot is loaded.
struct SlotRefusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The result refers into the object passed in, so that object must outlive it. SlotString hands on
// the same kind of reference.
const SlotJson& SlotMember(const SlotJson& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) throw SlotRefusal(fmt::format("\"{}\" is missing", name));
    return *found;
}

int64_t SlotInteger(const SlotJson& object, const char* name) {
    const SlotJson& member = SlotMember(object, name);
    if (!member.is_number_integer()) throw SlotRefusal(fmt::format("\"{}\" is not an integer", name));
    // The JSON library counts unsigned numbers as integers too, so 9223372036854775808 passes the
    // check above. Converted to int64_t it would turn negative, hence the refusal here. A number
    // written as 3.0 is a float and has already been refused.
    if (member.is_number_unsigned() &&
        member.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        throw SlotRefusal(fmt::format("\"{}\" is out of range", name));
    }
    return member.get<int64_t>();
}

const std::string& SlotString(const SlotJson& object, const char* name) {
    const SlotJson& member = SlotMember(object, name);
    if (!member.is_string()) throw SlotRefusal(fmt::format("\"{}\" is not a string", name));
    return member.get_ref<const std::string&>();
}

// Used for the envelope and again for the payload text inside it, so the depth limit applies to
// each separately.
SlotJson ReadSlotJson(std::string_view text) {
    std::string error;
    std::optional<SlotJson> document =
        engine::json::ReadStrictJsonObject(text, SdkStateFileStore::MaxJsonDepth, error);
    if (!document) throw SlotRefusal(error);
    return std::move(*document);
}

// A scalar of a stored common property as the contract's input.
PropertyValue StoredScalarOf(const SlotJson& value) {
    if (value.is_null()) return PropertyValue(nullptr);
    if (value.is_boolean()) return PropertyValue(value.get<bool>());
    if (value.is_string()) return PropertyValue(value.get<std::string>());
    // Must come before the signed test: is_number_integer is also true for unsigned values, and
    // one above the int64_t maximum would change its value on the way through int64_t.
    if (value.is_number_unsigned()) return PropertyValue(value.get<uint64_t>());
    if (value.is_number_integer()) return PropertyValue(value.get<int64_t>());
    if (value.is_number_float()) return PropertyValue(value.get<double>());
    throw SlotRefusal("a common property holds a nested value");
}

AnalyticsPropertyMap StoredCommonProperties(const SlotJson& payload) {
    const auto found = payload.find("common_properties");
    if (found == payload.end()) return {};
    if (!found->is_object()) throw SlotRefusal("\"common_properties\" is not an object");
    PropertyMap stored;
    for (const auto& [key, value] : found->items()) {
        // Lists may be one level deep: [1,"a"] is taken, while [[1]] is refused because
        // StoredScalarOf throws on a nested element.
        if (value.is_array()) {
            PropertyValue::List list;
            for (const SlotJson& element : value) list.push_back(StoredScalarOf(element));
            stored.emplace_back(key, PropertyValue(std::move(list)));
        } else {
            stored.emplace_back(key, StoredScalarOf(value));
        }
    }
    AnalyticsPropertyMap canonical;
    bool skippedReservedKey = false;
    std::string errorCode;
    // Stored properties go through the property contract again, so a slot cannot bring in what the
    // contract refuses. A skipped reserved key does not fail this call; it is only reported
    // through the flag, which is why the flag is tested separately below.
    if (!AnalyticsPropertyContract::TryCanonicalizeProperties(
            &stored, AnalyticsPropertyContract::CommonPropertyLimits, ScalarNull::Refused, canonical,
            skippedReservedKey, errorCode)) {
        throw SlotRefusal(fmt::format("the common properties are refused ({})", errorCode));
    }
    if (skippedReservedKey) throw SlotRefusal("the common properties hold a reserved key");
    return canonical;
}

// More lenient than the other readers: a missing or non-string member stays empty instead of
// costing the whole slot. SdkStateSnapshot copes with both gaps, as Country() falls back to the
// unresolved value and NextSession makes a new user id.
SdkPersistentProperties StoredPersistentProperties(const SlotJson& payload) {
    SdkPersistentProperties persistent;
    const auto found = payload.find("sdk_persistent_properties");
    if (found == payload.end()) return persistent;
    if (!found->is_object()) throw SlotRefusal("\"sdk_persistent_properties\" is not an object");
    if (const auto id = found->find("user_pseudo_id"); id != found->end() && id->is_string())
        persistent.UserPseudoId = id->get<std::string>();
    if (const auto country = found->find("country"); country != found->end() && country->is_string())
        persistent.Country = country->get<std::string>();
    return persistent;
}

SdkStateSnapshot SnapshotOfSlotText(std::string_view text) {
    // Has to stay alive to the end of the checks, because payloadJson and checksum below are
    // references into it.
    const SlotJson envelope = ReadSlotJson(text);
    const int64_t formatVersion = SlotInteger(envelope, "format_version");
    const int64_t generation = SlotInteger(envelope, "generation");
    const std::string& payloadJson = SlotString(envelope, "payload_json");
    const std::string& checksum = SlotString(envelope, "content_sha256");
    if (formatVersion != SdkStateFileStore::CurrentFormatVersion) throw SlotRefusal("unknown format version");
    if (generation < 1) throw SlotRefusal("generation below 1");
    if (checksum.empty()) throw SlotRefusal("empty checksum");
    if (payloadJson.size() > SdkStateFileStore::MaxPayloadBytes) throw SlotRefusal("payload too large");
    const std::string expected = SdkStateFileStore::ComputeChecksum(formatVersion, generation, payloadJson);
    // The four-iterator form also compares lengths, so a truncated checksum is a mismatch rather
    // than a read past its end. Only the stored side is lowered, since the computed one is already
    // lower case; a stored "AB" therefore matches a computed "ab".
    const bool checksumMatches = std::equal(
        expected.begin(), expected.end(), checksum.begin(), checksum.end(), [](char computed, char stored) {
            return computed == std::tolower(static_cast<unsigned char>(stored));
        });
    if (!checksumMatches) throw SlotRefusal("checksum mismatch");

    // Parsed only once the checksum has matched, so the refusals below concern text that was
    // stored in this form, not a torn write.
    const SlotJson payload = ReadSlotJson(payloadJson);
    SdkStateSnapshot snapshot;
    snapshot.Generation = generation;
    snapshot.FirstOpenTimestampMillis = SlotInteger(payload, "first_open_ts_ms");
    if (snapshot.FirstOpenTimestampMillis < 1 || snapshot.FirstOpenTimestampMillis > kLatestFirstOpenMillis)
        throw SlotRefusal("first open time out of range");
    snapshot.FirstOpenEventId = SlotString(payload, "first_open_event_id");
    const std::optional<engine::Guid> eventId = engine::Guid::Parse(snapshot.FirstOpenEventId);
    // Parsing alone is not enough: the id must also format back to exactly the same text, which
    // rules out any other spelling of the same GUID, such as one with capital letters.
    if (snapshot.FirstOpenEventId.size() != 32 || !eventId ||
        eventId->ToStringN() != snapshot.FirstOpenEventId)
        throw SlotRefusal("first-open event id is not 32 lower-case hex digits");
    snapshot.SessionNumber = SlotInteger(payload, "session_number");
    if (snapshot.SessionNumber < 1) throw SlotRefusal("session number below 1");
    const SlotJson& sent = SlotMember(payload, "is_first_open_sent");
    if (!sent.is_boolean()) throw SlotRefusal("\"is_first_open_sent\" is not a boolean");
    snapshot.IsFirstOpenSent = sent.get<bool>();
    snapshot.CommonProperties = StoredCommonProperties(payload);
    snapshot.PersistentProperties = StoredPersistentProperties(payload);
    return snapshot;
}

}  // namespace

// The line breaks keep the two numbers apart: version 1 with generation 12 and version 11 with
// generation 2 would otherwise both begin with "112". The payload is hashed as text, so a load
// never has to reproduce the writer's formatting to verify it. Changing this layout makes existing
// slots fail their check.
std::string SdkStateFileStore::ComputeChecksum(int64_t formatVersion, int64_t generation,
                                               std::string_view payloadJson) {
    std::string checked = fmt::format("{}\n{}\n", formatVersion, generation);
    checked.append(payloadJson);
    return engine::Sha256HexOf(checked);
}

// The key names must match those SnapshotOfSlotText reads. The generation is left out because the
// envelope carries it.
std::string SdkStateFileStore::SerializePayload(const SdkStateSnapshot& snapshot) {
    engine::json::CompactJsonWriter writer;
    writer.BeginObject();
    writer.Key("first_open_ts_ms");
    writer.Integer(snapshot.FirstOpenTimestampMillis);
    writer.Key("first_open_event_id");
    writer.String(snapshot.FirstOpenEventId);
    writer.Key("session_number");
    writer.Integer(snapshot.SessionNumber);
    writer.Key("is_first_open_sent");
    writer.Boolean(snapshot.IsFirstOpenSent);
    writer.Key("common_properties");
    writer.BeginObject();
    WriteAnalyticsMembers(writer, snapshot.CommonProperties);
    writer.EndObject();
    writer.Key("sdk_persistent_properties");
    writer.BeginObject();
    // An empty optional writes no key at all, which StoredPersistentProperties reads back as
    // empty.
    if (const std::optional<std::string>& id = snapshot.PersistentProperties.UserPseudoId) {
        writer.Key("user_pseudo_id");
        writer.String(*id);
    }
    if (const std::optional<std::string>& country = snapshot.PersistentProperties.Country) {
        writer.Key("country");
        writer.String(*country);
    }
    writer.EndObject();
    writer.EndObject();
    if (writer.Failed()) throw std::runtime_error("SDK state holds text that is not UTF-8.");
    return writer.TakeText();
}

std::string SdkStateFileStore::SerializeEnvelope(int64_t generation, std::string_view payloadJson) {
    engine::json::CompactJsonWriter writer;
    writer.BeginObject();
    writer.Key("format_version");
    writer.Integer(CurrentFormatVersion);
    writer.Key("generation");
    writer.Integer(generation);
    writer.Key("payload_json");
    writer.String(payloadJson);
    writer.Key("content_sha256");
    writer.String(ComputeChecksum(CurrentFormatVersion, generation, payloadJson));
    writer.EndObject();
    if (writer.Failed()) throw std::runtime_error("SDK state payload is not UTF-8.");
    return writer.TakeText();
}

// Everything that can be refused is checked before the file is touched, so a null snapshot, bad
// text or an excessive size leaves the slot's present content as it was.
void SdkStateFileStore::WriteSlot(const std::filesystem::path& path,
                                  const std::shared_ptr<const SdkStateSnapshot>& snapshot) {
    if (!snapshot) throw std::invalid_argument("snapshot");
    const std::string payload = SerializePayload(*snapshot);
    if (payload.size() > MaxPayloadBytes)
        throw std::length_error("SDK state payload exceeds the maximum size.");
    const std::string envelope = SerializeEnvelope(snapshot->Generation, payload);
    // A separate check, because quotes and backslashes in the payload are escaped when it becomes
    // a string. A payload of 262,144 bytes, within its own limit, grows by one byte for each quote
    // and can end up above 524,288 with the envelope's own members.
    if (envelope.size() > MaxSlotBytes) throw std::length_error("SDK state slot exceeds the maximum size.");
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(envelope.data()), envelope.size());
    if (!engine::PersistentFiles::WriteBytesDurably(path, bytes))
        throw std::runtime_error(fmt::format("SDK state slot {} could not be written.", path.string()));
}

std::shared_ptr<const SdkStateSnapshot> SdkStateFileStore::LoadSlot(const std::filesystem::path& path) {
    try {
        // A slot that does not exist yet is an ordinary case and gives null without a warning.
        if (path.empty() || !engine::PersistentFiles::Exists(path)) return nullptr;
        const std::optional<uint64_t> size = engine::PersistentFiles::FileSize(path);
        // Tested before reading, so an oversized file is never loaded into memory.
        if (!size || *size < 1 || *size > MaxSlotBytes) throw SlotRefusal("empty or oversized file");
        const std::optional<std::string> text = engine::PersistentFiles::ReadText(path);
        if (!text) throw SlotRefusal("unreadable file");
        return std::make_shared<const SdkStateSnapshot>(SnapshotOfSlotText(*text));
    } catch (const std::exception& failure) {
        // Catches every standard exception, not just SlotRefusal, so a failure inside a library
        // also costs only this slot and LoadLatest can still use the other.
        engine::Log::Warning("SDK state slot {} ignored: {}", path.filename().string(), failure.what());
        return nullptr;
    }
}

std::optional<SdkStateLoadResult> SdkStateFileStore::LoadLatest(const std::filesystem::path& pathA,
                                                                const std::filesystem::path& pathB) {
    std::shared_ptr<const SdkStateSnapshot> slotA = LoadSlot(pathA);
    std::shared_ptr<const SdkStateSnapshot> slotB = LoadSlot(pathB);
    // With A at generation 7 and B at 8, B is taken; with both at 8 the strict comparison leaves
    // A. A slot that failed to load is null, and then the other wins whatever its generation.
    if (slotB && (!slotA || slotB->Generation > slotA->Generation)) return SdkStateLoadResult{slotB, pathB};
    if (slotA) return SdkStateLoadResult{slotA, pathA};
    return std::nullopt;
}

}  // namespace game
