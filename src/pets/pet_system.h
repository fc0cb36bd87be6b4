#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/pet_catalogue_records.h"
#include "core/action_sealed.h"
#include "core/reward_item.h"
#include "data/economy_types.h"
#include "data/records/resource_data.h"
#include "engine/tasks/task.h"
#include "engine/text/time_span.h"
#include "pets/pet_command_result.h"

namespace game {

struct PetDatabaseSO;
struct PetFoodOffer;
struct PetProgressData;
struct PetSaveData;
struct PlayerData;
class MysteryShardConfigSO;
class PetTransaction;

// The one service through which the game reads and changes the player's pets. The state is the PetData of
// the loaded save record; the catalogue is the configuration holder's. Class-wide; main thread only.
// Every change runs as one transaction saved with the player file or rolled back whole.
class PetSystem {
public:
    PetSystem() = delete;

    static constexpr int kSlotCount = 3;
    // The balances a transaction snapshots and restores.
    static constexpr std::array<ResourceTypes, 3> kTransactionResourceTypes{
        ResourceTypes::Gem, ResourceTypes::Egg, ResourceTypes::Food};

    // Changes the pet state in place and answers the command's result.
    using Mutation = std::function<PetCommandResult(PetTransaction&)>;
    // Runs a command under the operation id handed in.
    using Command = std::function<engine::Task<PetCommandResult>(std::string operationId)>;

    // Raised after every committed pet change and on card-pass and feature-access changes.
    static inline ActionSealed<> Changed;
    // Set while a run that uses pets is captured; commands not allowed during runs answer Busy.
    static inline bool RunActive = false;

    // True while a pet transaction is in flight; set and cleared by the transaction alone.
    static inline bool IsMutating = false;

    // --- State (pet_system.cpp) ---
    static std::shared_ptr<PetDatabaseSO> Database();
    static std::shared_ptr<MysteryShardConfigSO> MysteryShardConfig();
    // The loaded record's pet state; none without a record. Initialises nothing.
    static PetSaveData* State();
    // Binds to the record and repairs its pet state; no save, no Changed. Safe to call again.
    static void Initialize(PlayerData* playerData);
    // Initialize of the loaded record when it is not the one last initialised.
    static void InitializeIfNeeded();
    // False without a record or catalogue; else open unless a progression milestone unlocks the pet screen
    // and the save has not recorded it.
    static bool IsUnlocked();
    static bool IsSlotOpen(int index);
    static std::optional<PetSlotUnlockType> SlotUnlockType(int index);
    // The id stored in an open slot; 0 for a closed or empty one.
    static int32_t EquippedId(int index);
    // The first slot holding the pet; -1 for none or an id below 1.
    static int EquippedSlot(int32_t id);
    static bool HasEquippedPet();
    static PetProgressData* Find(int32_t id);
    // Find, or a new record of the id appended to the state (which must exist).
    static PetProgressData& GetOrCreate(int32_t id);
    // 1 without catalogue.
    static int SummonLevel();
    // The pet card is running (its end time in the save lies after now).
    static bool IsPetCardActive();
    // Empties the VIP slots of the state while the pet card is not active; whether any was emptied.
    static bool ClearExpiredVipSlots();
    static bool ClearExpiredVipSlots(PetSaveData* state);
    // Subscribes once to card-pass and feature-access changes and to "CardPassExpired".
    static void HookCardPass();
    static void OnCardPassExpired();
    static void NotifyChanged();
    // Handed to the shop's shard grants as the notice after their save.
    static void NotifyRewardShardsChanged();
    // The start-up reset: unbound, unhooked, no listener; a transaction of before neither commits nor
    // clears the flag.
    static void ResetStatics();

    // --- Rewarded-ad quota (pet_ad_quota.cpp) ---
    static void RefreshAdQuota();
    static int RemainingAds();
    static engine::TimeSpan AdResetRemaining();

    // --- Transactions (pet_transaction.cpp) ---
    // Admits the command, applies the mutation inside the player file's save and writes it, or rolls the
    // pet state and the three balances back. An empty operation id gets a fresh one; a completed id answers
    // success again without change.
    static engine::Task<PetCommandResult> MutateAsync(Mutation mutation,
                                                      std::optional<std::string> operationId,
                                                      bool requireUnlock, bool allowDuringRun);
    static PetCommandResult ConfigurationFailure(std::string message);

    // --- Commands (pet_commands.cpp, pet_summon.cpp) ---
    static engine::Task<PetCommandResult> UnlockAsync(int32_t id);
    static engine::Task<PetCommandResult> UpgradeAsync(int32_t id);
    // slotIndex -1: the first open empty slot.
    static engine::Task<PetCommandResult> EquipAsync(int32_t id, int slotIndex);
    static engine::Task<PetCommandResult> UnequipAsync(int index);
    // Waits for a running transaction instead of answering Busy.
    static engine::Task<PetCommandResult> MarkSeenAsync();
    static engine::Task<PetCommandResult> GrantAsync(int32_t food, int32_t petId, int32_t shards,
                                                     std::optional<std::string> operationId);
    static engine::Task<PetCommandResult> SummonAsync(PetSummonPayment payment, int count,
                                                      std::optional<std::string> operationId);
    static engine::Task<PetCommandResult> ClaimFoodAsync(int32_t offerId,
                                                         std::optional<std::string> operationId);

    static bool CanAffordUpgrade(int32_t id);
    static bool HasAffordableUpgrade();
    // FoodAmount × the pet card's shop multiplier, halves to even, capped at int max; 0 for none.
    static int32_t GetFoodReward(const PetFoodOffer* offer);

    // --- Shard rewards of other features; their callers save ---
    // PetShardRewards::TryResolve with the holder's catalogue and mystery odds, the state and the shared
    // random units. False (resolved empty) while a shard reward meets a transaction or no record.
    static bool TryResolveShardRewards(const RewardList& rewards, RewardList& resolved, std::string& error);
    // Adds the shards to the pet's record; false with a message, changing nothing, when that cannot be.
    static bool GrantRewardShards(int32_t petId, int32_t quantity, std::string& error);

    // One unit roll of the engine's random source, in [0, 1).
    static double NextUnit();

private:
    static engine::Task<PetCommandResult> UpgradeCoreAsync(int32_t id);
    static engine::Task<PetCommandResult> SummonCoreAsync(PetSummonPayment payment, int count,
                                                          std::optional<std::string> operationId);

    static inline bool cardPassHooked_ = false;
    static inline std::optional<RecordIdentity> initializedProfile_;
    static inline int commandGeneration_ = 0;

    friend class PetTransactionRunner;
};

}  // namespace game
