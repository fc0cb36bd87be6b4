#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "config/equipment_database.h"
#include "config/equipment_progression_config_so.h"
#include "config/equipment_rarity_config_so.h"
#include "core/action_sealed.h"
#include "data/records/player_data.h"
#include "equipment/equipment_mutation_result.h"
#include "equipment/equipment_operation_failure.h"
#include "equipment/equipment_upgrade_quote.h"

namespace game {

class EquipmentSetConfigSO;
class EquipmentSetResolution;

// Items of one id and rarity to add.
struct EquipmentGrant {
    int equipmentId = 0;
    RarityType rarity = RarityType::Common;
    int64_t quantity = 1;
};

// Every change play makes to the player's equipment: grants, equip, unequip, three-into-one merges and the
// "new" flags. Each operation takes the save record, checks everything first and changes nothing when it
// refuses; it never saves. No state beyond its configuration: one may be made per operation. Main thread.
class EquipmentService {
public:
    using LockCheck = std::function<bool()>;
    using Clock = std::function<int64_t()>;

    // Most items one grant may add: a larger claim is refused (ClaimTooLarge), whatever its source, so that
    // no claim can hold the main thread or swell the save without bound.
    static constexpr int64_t MaxItemsPerGrant = 10'000;

    // A missing lock answers the run lock (EquipmentRunState); a missing clock reads the current UTC time
    // in milliseconds.
    explicit EquipmentService(std::shared_ptr<EquipmentDatabaseSO> equipmentDatabase,
                              std::shared_ptr<EquipmentRarityConfigSO> rarityConfig = nullptr,
                              std::shared_ptr<EquipmentProgressionConfigSO> progressionConfig = nullptr,
                              std::shared_ptr<EquipmentSetConfigSO> setConfig = nullptr,
                              LockCheck isEquipmentLocked = {}, Clock utcNowMilliseconds = {});

    const std::shared_ptr<EquipmentDatabaseSO>& EquipmentDatabase() const { return equipmentDatabase_; }
    const std::shared_ptr<EquipmentRarityConfigSO>& RarityConfig() const { return rarityConfig_; }
    const std::shared_ptr<EquipmentProgressionConfigSO>& ProgressionConfig() const {
        return progressionConfig_;
    }
    const std::shared_ptr<EquipmentSetConfigSO>& SetConfig() const { return setConfig_; }

    // Raised after every successful change, before any bus event.
    ActionSealed<const EquipmentMutationResult&> Mutated;

    // Appends one new item (flagged new) with a fresh owner id. Allowed during a run.
    bool TryGrant(PlayerData* playerData, int equipmentId, RarityType rarity,
                  EquipmentMutationResult& result);
    // Whether `quantity` new items of that id and rarity can be added; the refusal in `failure`.
    bool CanGrant(const PlayerData* playerData, int equipmentId, RarityType rarity, int64_t quantity,
                  EquipmentOperationFailure& failure) const;
    // Whether items of that id and rarity may be granted at all (record, catalogue, rarity); owner ids and
    // quantities are not looked at.
    bool CanGrantKind(const PlayerData* playerData, int equipmentId, RarityType rarity,
                      EquipmentOperationFailure& failure) const;
    // The items TryGrant would add one by one, all or nothing, raising Mutated for each. Owner ids are
    // found in one pass over the inventory, so the cost grows with the inventory plus the items granted.
    bool TryGrantAll(PlayerData* playerData, const std::vector<EquipmentGrant>& grants,
                     EquipmentOperationFailure& failure);
    // Wears the item in the slot of its type; whatever the slot wore stays in the inventory.
    bool TryEquip(PlayerData* playerData, int64_t ownerId, EquipmentMutationResult& result);
    bool TryUnequip(PlayerData* playerData, game::EquipmentType equipmentType,
                    EquipmentMutationResult& result);
    // Three distinct unworn items of one id and rarity become one of the next rarity.
    bool TryMerge(PlayerData* playerData, std::span<const int64_t> materialOwnerIds,
                  EquipmentMutationResult& result);
    // Clears every "new" flag; whether any was set. Raises and saves nothing.
    bool MarkInventorySeen(PlayerData* playerData) const;

    // Upgrades raise the slot's level (every item later worn there profits) and are paid in Ruby; the slot
    // must wear an item. The quotes change nothing; a mutation spends the Ruby only after every check and
    // writes the level only after the spending.
    EquipmentUpgradeQuote GetUpgradeQuote(const PlayerData* playerData,
                                          game::EquipmentType equipmentType) const;
    // The one-level quote is available and the player's Ruby covers it.
    bool CanAffordUpgrade(const PlayerData* playerData, game::EquipmentType equipmentType) const;
    bool TryUpgrade(PlayerData* playerData, game::EquipmentType equipmentType,
                    EquipmentMutationResult& result);
    // The longest run of levels from the slot's whose summed cost the balance covers, up to MaxSlotLevel; a
    // level without a cost on the way fails the quote.
    EquipmentQuickUpgradeQuote GetQuickUpgradeQuote(const PlayerData* playerData,
                                                    game::EquipmentType equipmentType) const;
    bool TryQuickUpgrade(PlayerData* playerData, game::EquipmentType equipmentType,
                         EquipmentMutationResult& result);

    // The sets the loadout wears now, with this service's catalogue and set configuration.
    std::shared_ptr<const EquipmentSetResolution> ResolveSets(const PlayerData* playerData) const;

private:
    using OwnedItem = Nested<EquipmentItemSaveData>;
    using Slot = Nested<EquippedEquipmentSlotSaveData>;

    bool TryValidatePlayerAndDatabase(const PlayerData* playerData, EquipmentOperationFailure& failure) const;
    bool CanMutateLoadout(EquipmentOperationFailure& failure) const;
    bool IsEquipmentLocked() const;
    static bool IsValidRarity(RarityType rarity);
    // The one owned item carrying the id; none for an id below 1 or when none or several carry it.
    static OwnedItem* TryFindUniqueOwnedItem(PlayerData& playerData, int64_t ownerId);
    static OwnedItem* FindOwnedItem(PlayerData& playerData, int64_t ownerId);
    // The one slot of the type; none when none or several have it.
    static Slot* TryGetSlot(PlayerData& playerData, game::EquipmentType equipmentType);
    static bool IsOwnerEquipped(const PlayerData& playerData, int64_t ownerId);
    // The slot of the type wearing one owned item of a valid rarity whose catalogue entry is of that type;
    // none with the first failing check in `failure`.
    const Slot* TryGetValidEquippedSlot(const PlayerData& playerData, game::EquipmentType equipmentType,
                                        EquipmentOperationFailure& failure) const;
    // The lock, record and slot checks both quotes start with; the slot on success.
    const Slot* TryGetUpgradableSlot(const PlayerData* playerData, game::EquipmentType equipmentType,
                                     EquipmentOperationFailure& failure) const;
    // Spends `rubyCost` and writes `targetLevel` to the slot, after the checks again; the mutation's result.
    bool TryApplyUpgrade(PlayerData* playerData, game::EquipmentType equipmentType, int rubyCost,
                         int targetLevel, EquipmentMutationResult& result);
    static std::optional<int64_t> TryAllocateOwnerId(const PlayerData& playerData);
    static bool CanAllocateOwnerIds(const PlayerData& playerData, int64_t quantity);
    // The first `quantity` free owner ids from NextEquipmentOwnerId upwards, ascending; none when they run
    // out before the largest id.
    static std::optional<std::vector<int64_t>> AllocateOwnerIds(const PlayerData& playerData,
                                                                int64_t quantity);
    static void AdvanceNextOwnerId(PlayerData& playerData, int64_t allocated);
    EquipmentItemSaveData NewItem(int64_t ownerId, int equipmentId, RarityType rarity) const;
    void NotifyMutation(const EquipmentMutationResult& result);
    static bool Refuse(EquipmentMutationResult& result, EquipmentOperationFailure failure,
                       game::EquipmentType equipmentType = game::EquipmentType::HeadArmor);

    std::shared_ptr<EquipmentDatabaseSO> equipmentDatabase_;
    std::shared_ptr<EquipmentRarityConfigSO> rarityConfig_;
    std::shared_ptr<EquipmentProgressionConfigSO> progressionConfig_;
    std::shared_ptr<EquipmentSetConfigSO> setConfig_;
    LockCheck isEquipmentLocked_;
    Clock utcNowMilliseconds_;
};

}  // namespace game
