#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/records/player_data.h"
#include "equipment/equipment_database.h"
#include "equipment/equipment_operation_failure.h"

namespace game {

// Grants of owned equipment over a catalogue.
class EquipmentService {
public:
    using Clock = std::function<int64_t()>;

    // A missing clock reads the current UTC time in milliseconds.
    explicit EquipmentService(std::shared_ptr<EquipmentDatabaseSO> equipmentDatabase,
                              Clock utcNowMilliseconds = {});

    // Whether `quantity` new items of that id and rarity can be added at once; the refusal in `failure`.
    bool CanGrant(const PlayerData* playerData, int equipmentId, RarityType rarity, int64_t quantity,
                  EquipmentOperationFailure& failure) const;
    // Appends one new item with a fresh owner id and advances `NextEquipmentOwnerId` past it.
    bool TryGrant(PlayerData* playerData, int equipmentId, RarityType rarity,
                  EquipmentOperationFailure& failure);

private:
    bool TryValidatePlayerAndDatabase(const PlayerData* playerData, EquipmentOperationFailure& failure) const;
    static bool CanAllocateOwnerIds(const PlayerData& playerData, int64_t quantity);
    static bool TryAllocateOwnerId(const PlayerData& playerData, int64_t& ownerId);

    std::shared_ptr<EquipmentDatabaseSO> database_;
    Clock utcNowMilliseconds_;
};

}  // namespace game
