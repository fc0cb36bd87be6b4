#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/equipment_database.h"
#include "data/records/player_data.h"
#include "equipment/equipment_operation_failure.h"

namespace game {

// Items of one id and rarity to add.
struct EquipmentGrant {
    int equipmentId = 0;
    RarityType rarity = RarityType::Common;
    int64_t quantity = 1;
};

// Grants of owned equipment over a catalogue.
class EquipmentService {
public:
    using Clock = std::function<int64_t()>;

    // Most items one grant may add: a larger claim is refused (ClaimTooLarge), whatever its source, so that
    // no claim can hold the main thread or swell the save without bound.
    static constexpr int64_t MaxItemsPerGrant = 10'000;

    // A missing clock reads the current UTC time in milliseconds.
    explicit EquipmentService(std::shared_ptr<EquipmentDatabaseSO> equipmentDatabase,
                              Clock utcNowMilliseconds = {});

    // Whether items of that id and rarity may be granted at all (record, catalogue, rarity); owner ids and
    // quantities are not looked at.
    bool CanGrantKind(const PlayerData* playerData, int equipmentId, RarityType rarity,
                      EquipmentOperationFailure& failure) const;
    // Whether `quantity` new items of that id and rarity can be added at once; the refusal in `failure`.
    bool CanGrant(const PlayerData* playerData, int equipmentId, RarityType rarity, int64_t quantity,
                  EquipmentOperationFailure& failure) const;
    // Appends every item of the grants, each with a fresh owner id, and advances `NextEquipmentOwnerId` past
    // the last; all or nothing. Owner ids are found in one pass over the inventory, so the cost grows with
    // the inventory plus the items granted.
    bool TryGrantAll(PlayerData* playerData, const std::vector<EquipmentGrant>& grants,
                     EquipmentOperationFailure& failure);

private:
    bool TryValidatePlayerAndDatabase(const PlayerData* playerData, EquipmentOperationFailure& failure) const;
    // The first `quantity` free owner ids from NextEquipmentOwnerId upwards, ascending; none when they run
    // out.
    static std::optional<std::vector<int64_t>> AllocateOwnerIds(const PlayerData& playerData,
                                                                int64_t quantity);

    std::shared_ptr<EquipmentDatabaseSO> database_;
    Clock utcNowMilliseconds_;
};

}  // namespace game
