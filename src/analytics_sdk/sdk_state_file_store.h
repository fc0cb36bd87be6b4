#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics_sdk/sdk_state_snapshot.h"

namespace game {

struct SdkStateLoadResult {
    std::shared_ptr<const SdkStateSnapshot> Snapshot;
    std::filesystem::path SlotPath;
};

// Where the SDK state store keeps its snapshots: two slot files.
class ISdkStateFileStore {
public:
    virtual ~ISdkStateFileStore() = default;
    // The newest valid slot of the two; nothing when neither is valid. Never throws.
    virtual std::optional<SdkStateLoadResult> LoadLatest(const std::filesystem::path& pathA,
                                                         const std::filesystem::path& pathB) = 0;
    // Writes the snapshot over the slot, flushed to the device; throws when it cannot.
    virtual void WriteSlot(const std::filesystem::path& path,
                           const std::shared_ptr<const SdkStateSnapshot>& snapshot) = 0;
};

// Slot files: a compact JSON envelope {"format_version", "generation", "payload_json", "content_sha256"}
// around the snapshot's own JSON text, checked by a SHA-256 over version, generation and payload. A slot is
// written in place; the store never writes the slot holding the last good copy, and the loader takes only a
// complete, consistent file, so a torn write leaves the other slot to decide.
class SdkStateFileStore : public ISdkStateFileStore {
public:
    static constexpr int64_t CurrentFormatVersion = 1;
    static constexpr std::size_t MaxPayloadBytes = 262'144;
    static constexpr std::size_t MaxSlotBytes = 524'288;
    static constexpr int MaxJsonDepth = 16;

    std::optional<SdkStateLoadResult> LoadLatest(const std::filesystem::path& pathA,
                                                 const std::filesystem::path& pathB) override;
    void WriteSlot(const std::filesystem::path& path,
                   const std::shared_ptr<const SdkStateSnapshot>& snapshot) override;

    static std::string SerializePayload(const SdkStateSnapshot& snapshot);
    static std::string SerializeEnvelope(int64_t generation, std::string_view payloadJson);
    // Lower-case hex SHA-256 of "{formatVersion}\n{generation}\n{payloadJson}".
    static std::string ComputeChecksum(int64_t formatVersion, int64_t generation,
                                       std::string_view payloadJson);
    // One slot's snapshot, or nothing when the file is missing or not a complete, consistent slot.
    static std::shared_ptr<const SdkStateSnapshot> LoadSlot(const std::filesystem::path& path);
};

}  // namespace game
