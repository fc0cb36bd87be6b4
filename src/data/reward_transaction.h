#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/reward_item.h"
#include "engine/delegate.h"
#include "equipment/equipment_operation_failure.h"

namespace game {

class EquipmentService;

// How one reward transaction ended. Granted: the list as granted (pet shards resolved) and the modules'
// deferred notices; calling `Deferred` lets them run, at once when the claim's save has answered, else at
// that answer (main thread). Refused: nothing was granted and `Refusal` says why.
struct RewardTransactionResult {
    bool Granted = false;
    RewardList Resolved;
    engine::Action Deferred;
    std::string Refusal;
};

// What a granted claim records in the player record beside its grants (a purchase's granted mark): run after
// the grants and before the save that writes them, so both are stored together or not at all.
using RecordGrant = std::function<void()>;

// How the local write of a claim's save ended: on disk, not made (the save is locked or there is no
// record), or failed.
enum class SaveWriteOutcome { Written, Refused, Failed };
// Told once on the main thread, when the local write of the claim's save has ended.
using ClaimSaved = std::function<void(SaveWriteOutcome)>;

// Grants a reward list to the record as one transaction: every item is checked first, the equipment is
// committed (or rolled back) as a whole, then each item goes to its grant module; a module that cannot grant
// its item puts the record back as it was before the claim. Main thread.
class RewardTransaction {
public:
    RewardTransaction() = delete;

    static RewardTransactionResult TryClaimReward(const RewardList& rewards, const std::string& source,
                                                  const std::string& productId, const std::string& placement,
                                                  const RecordGrant& recordGrant = {},
                                                  const ClaimSaved& onSaved = {});
    // Grants nothing.
    static bool CanClaimRewards(const RewardList& rewards);
    static bool TryValidateRewardTransaction(const RewardList& rewards,
                                             std::shared_ptr<EquipmentService>& service,
                                             EquipmentOperationFailure& failure);
    // Adds the equipment rewards; a refusal part-way removes what it added and restores the owner-id counter.
    static bool TryCommitEquipmentRewards(const RewardList& rewards, EquipmentService* service);
    static int GetEquipmentBalanceBeforeTransaction(const RewardList& rewards);
    static bool TryCreateEquipmentRewardService(std::shared_ptr<EquipmentService>& service,
                                                EquipmentOperationFailure& failure);
    // New copies of the present items, in order.
    static RewardList CreateRewardSnapshot(const RewardList& rewards);
    // Replaces pet shard rewards of the list in place by shards of concrete pets.
    static void ResolveShardRewards(RewardList& rewards, const std::string& logTag);
};

}  // namespace game
