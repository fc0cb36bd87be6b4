#pragma once

#include <memory>
#include <string>

#include "core/action_sealed.h"
#include "core/reward_item.h"

namespace game {

struct PetDatabaseSO;

// The pets feature's entry points used by the screens, badges and reward claims.
class PetSystem {
public:
    PetSystem() = delete;

    // True while a pet command is changing and saving pet data.
    static inline bool IsMutating = false;
    // Raised after pet data changed (a summon, an upgrade, an equip).
    static inline ActionSealed<> OnPetDataChanged;

    // The configuration holder's pet database; none without the holder or a database.
    static std::shared_ptr<PetDatabaseSO> Database();
    // False without a save record or pet database; otherwise open unless a progression milestone unlocks
    // the pet screen and the save has not recorded it yet.
    static bool IsUnlocked();
    // The pet slot (0 to 2) has been opened by the progression.
    static bool IsSlotOpen(int slotIndex);

    // Resolves the rewards' pet shards into shards of concrete pets (PetShardRewards::TryResolve) with the
    // holder's catalogue and mystery odds, the saved pet state and rolls of the shared random source. False
    // (resolved empty, an error text) while a shard reward meets a pet change or no record, or when a shard
    // cannot be resolved.
    static bool TryResolveShardRewards(const RewardList& rewards, RewardList& resolved, std::string& error);
};

}  // namespace game
