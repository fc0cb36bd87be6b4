/*
 * Turns a reward list into changes of the player record, or into a refusal with a reason.
 * TryClaimReward resolves pet shards on a copy of the list, validates chests and equipment, keeps
 * a copy of the record, commits the equipment and then passes the items to their grant modules,
 * which share one RewardGrantContext. A refusal by a module brings the kept record back. Otherwise
 * the claim starts a save, and notices deferred in the context wait for both that save's answer
 * and the caller's release.
 */
#include "data/reward_transaction.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "data/reward_grant_factory.h"
#include "engine/platform/log.h"
#include "equipment/equipment_item_view.h"
#include "equipment/equipment_service.h"
#include "pets/pet_shard_rewards.h"
#include "pets/pet_system.h"

namespace game {
namespace {

// Has to run before CreateRewardSnapshot, which drops null items silently and would hide them from
// later checks.
bool HoldsAbsentItem(const RewardList& rewards) {
    return std::any_of(rewards.begin(), rewards.end(), [](const RewardItemPtr& item) { return !item; });
}

bool IsEquipment(const RewardItemPtr& item) {
    return item && item->RewardType == RewardType::Equipment;
}

// Guards the cast of an item id to KeyType: an id that is neither silver nor gold fails
// validation.
bool IsDefinedKeyType(int32_t id) {
    return id == static_cast<int32_t>(KeyType::Silver) || id == static_cast<int32_t>(KeyType::Gold);
}

std::string DescribeRefusal(EquipmentOperationFailure failure) {
    if (failure == EquipmentOperationFailure::ClaimTooLarge)
        return "The rewards cannot be granted: one claim may add at most " +
               std::to_string(EquipmentService::MaxItemsPerGrant) + " equipment items.";
    return "The rewards cannot be granted (equipment failure " +
           std::to_string(static_cast<int32_t>(failure)) + ").";
}

// With no callback linked the answer is no, so a claim holding a chest is refused before anything
// is granted.
bool CanOpenRewardChests(KeyType key, int count) {
    const auto& canOpen = DataManagerLinks::Get().CanOpenRewardChests;
    return canOpen && canOpen(key, count);
}

RewardTransactionResult Refused(std::string reason) {
    return {false, {}, {}, std::move(reason)};
}

// A module refused part-way: the record goes back to what it was before the claim, and so does the file,
// since a module may have saved (opened chests save at once). The deferred notices are dropped.
RewardTransactionResult RolledBackClaim(PlayerData beforeGrants, const std::string& reason) {
    engine::Log::Error("A reward claim was refused part-way and rolled back: {}", reason);
    *DataManager::PlayerData = std::move(beforeGrants);
    // Saved only after the record is restored, so the old state is what gets written. The caller's
    // onSaved is not told of this save.
    DataManager::SavePlayerData().Forget();
    return Refused(reason);
}

// The notices a claim's modules deferred: run once, when the claim's save has answered (written or not:
// the record in memory holds the grants either way) and the caller has let them go, whichever is later.
class ClaimNoticesAfterSave {
public:
    explicit ClaimNoticesAfterSave(engine::Action notices) : notices_(std::move(notices)) {}

    void SaveAnswered() {
        saveAnswered_ = true;
        RunWhenBothHold();
    }
    void Release() {
        released_ = true;
        RunWhenBothHold();
    }

private:
    void RunWhenBothHold() {
        if (!saveAnswered_ || !released_ || notices_.IsEmpty()) return;
        // Moved out and cleared before the call, so a repeated answer or release, even one made
        // from inside a notice, finds nothing left to run.
        engine::Action run = std::move(notices_);
        notices_ = {};
        run();
    }

    engine::Action notices_;
    bool saveAnswered_ = false;
    bool released_ = false;
};

}  // namespace

RewardTransactionResult RewardTransaction::TryClaimReward(
    const RewardList& rewards, const std::string& source, const std::string& productId,
    const std::string& placement, const RecordGrant& recordGrant, const ClaimSaved& onSaved) {
    if (HoldsAbsentItem(rewards)) return Refused("The reward list holds an absent item.");
    RewardList resolved;
    std::string refusal;
    // Works on copied items, so resolving shards leaves the caller's list as it was.
    if (!PetSystem::TryResolveShardRewards(CreateRewardSnapshot(rewards), resolved, refusal))
        return Refused(std::move(refusal));
    std::shared_ptr<EquipmentService> service;
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    if (!TryValidateRewardTransaction(resolved, service, failure)) return Refused(DescribeRefusal(failure));
    // Validation has just shown that a record exists, so it can be dereferenced. The copy must
    // come before the equipment commit, or a later rollback would keep the new equipment.
    PlayerData beforeGrants = *DataManager::PlayerData;
    if (!TryCommitEquipmentRewards(resolved, service.get()))
        return Refused("The equipment rewards could not be added.");
    // Counts after the commit, so the committed quantities are subtracted again inside to get the
    // starting balance.
    RewardGrantContext context(source, placement, productId, GetEquipmentBalanceBeforeTransaction(resolved));
    if (std::any_of(resolved.begin(), resolved.end(), IsEquipment)) context.MarkEquipmentGranted();
    const auto& modules = RewardGrantFactory::GetRegisteredModules();
    for (const RewardItemPtr& item : resolved) {
        // Nothing is granted for an empty or negative quantity: a balance never shrinks through a reward.
        if (item->Quantity < 1) continue;
        // An item whose type has no module is passed over, yet it stays in the resolved list that
        // is returned.
        if (const auto* module = modules.Find(item->RewardType)) (*module)->Grant(*item, context);
        // Tested after each module, so no later item is granted once one has refused.
        if (context.IsRefused()) return RolledBackClaim(std::move(beforeGrants), context.Refusal());
    }
    // No refusal can follow from here on, so what the caller records is not rolled back.
    if (recordGrant) recordGrant();
    if (context.DeferredActions().IsEmpty()) {
        DataManager::SavePlayerData(onSaved).Forget();
        if (context.HasEquipmentReward()) EquipmentItemView::NotifyEquipmentChanged();
        return {true, std::move(resolved), {}, {}};
    }
    // Shared by the save callback and the returned action, so it outlives this call whichever
    // comes last. If the caller never runs the returned action, the notices never run.
    auto notices = std::make_shared<ClaimNoticesAfterSave>(context.DeferredActions());
    DataManager::SavePlayerData([notices, onSaved](SaveWriteOutcome outcome) {
        // The caller hears the outcome before this answer can set off the notices.
        if (onSaved) onSaved(outcome);
        notices->SaveAnswered();
    }).Forget();
    if (context.HasEquipmentReward()) EquipmentItemView::NotifyEquipmentChanged();
    return {true, std::move(resolved), engine::Action::Closure([notices] { notices->Release(); }), {}};
}

// Checks the list as given, without resolving pet shards, so TryClaimReward can still refuse a
// list accepted here.
bool RewardTransaction::CanClaimRewards(const RewardList& rewards) {
    if (HoldsAbsentItem(rewards)) return false;
    std::shared_ptr<EquipmentService> service;
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    return TryValidateRewardTransaction(rewards, service, failure);
}

void RewardTransaction::ResolveShardRewards(RewardList& rewards, const std::string&) {
    bool hasShard = std::any_of(rewards.begin(), rewards.end(), [](const RewardItemPtr& item) {
        return PetShardRewards::IsShardReward(item.get());
    });
    if (!hasShard) return;
    RewardList resolved;
    std::string error;
    // The list is replaced only on success; otherwise it keeps its unresolved shard rewards.
    if (PetSystem::TryResolveShardRewards(rewards, resolved, error)) rewards = std::move(resolved);
}

// Checks without granting. The service is created at the first equipment item and reused, so a
// list without equipment succeeds with a null service, which TryCommitEquipmentRewards accepts for
// such a list.
bool RewardTransaction::TryValidateRewardTransaction(const RewardList& rewards,
                                                     std::shared_ptr<EquipmentService>& service,
                                                     EquipmentOperationFailure& failure) {
    service = nullptr;
    failure = EquipmentOperationFailure::None;
    if (!DataManager::PlayerData) {
        failure = EquipmentOperationFailure::PlayerDataUnavailable;
        return false;
    }
    int64_t total = 0;
    const RewardItem* first = nullptr;
    for (const RewardItemPtr& item : rewards) {
        if (!item) {
            failure = EquipmentOperationFailure::InvalidConfiguration;
            return false;
        }
        // A chest quantity below 1 refuses the whole claim, whereas the grant loop merely skips
        // such a quantity for types not checked here.
        if (item->RewardType == RewardType::Chest) {
            if (item->Quantity < 1 || !IsDefinedKeyType(item->ItemId) ||
                !CanOpenRewardChests(static_cast<KeyType>(item->ItemId), item->Quantity)) {
                failure = EquipmentOperationFailure::InvalidConfiguration;
                return false;
            }
        } else if (item->RewardType == RewardType::Equipment) {
            if (!service && !TryCreateEquipmentRewardService(service, failure)) return false;
            if (item->Quantity < 1) {
                failure = EquipmentOperationFailure::InvalidGrantQuantity;
                return false;
            }
            // Bounded before any owner id is looked for: the whole claim is checked once below.
            total += item->Quantity;
            // The limit applies to the sum, kept in 64 bits: two rewards that each fit are refused
            // together once their total exceeds it.
            if (total > EquipmentService::MaxItemsPerGrant) {
                failure = EquipmentOperationFailure::ClaimTooLarge;
                return false;
            }
            if (!service->CanGrantKind(&*DataManager::PlayerData, item->ItemId, item->RarityType, failure))
                return false;
            if (first == nullptr) first = item.get();
        }
    }
    if (first == nullptr) return true;
    // Each kind was checked in the loop; this checks the summed quantity once, under the first
    // item's kind. Rewards of 2 and 3 are checked as 5.
    return service->CanGrant(&*DataManager::PlayerData, first->ItemId, first->RarityType, total, failure);
}

// On failure the service is left untouched and the reason is set, which lets validation return at
// once.
bool RewardTransaction::TryCreateEquipmentRewardService(std::shared_ptr<EquipmentService>& service,
                                                        EquipmentOperationFailure& failure) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->EquipmentDatabase) {
        failure = EquipmentOperationFailure::EquipmentDatabaseUnavailable;
        return false;
    }
    service =
        std::make_shared<EquipmentService>(holder->EquipmentDatabase, holder->EquipmentRarityConfig,
                                           holder->EquipmentProgressionConfig, holder->EquipmentSetConfig);
    return true;
}

bool RewardTransaction::TryCommitEquipmentRewards(const RewardList& rewards, EquipmentService* service) {
    if (!DataManager::PlayerData) return false;
    // Comes before the service check because a claim without equipment legitimately arrives with a
    // null service.
    if (std::none_of(rewards.begin(), rewards.end(), IsEquipment)) return true;
    if (service == nullptr || !DataManager::PlayerData->EquipmentOwnedList) return false;
    std::vector<EquipmentGrant> grants;
    for (const RewardItemPtr& item : rewards)
        if (IsEquipment(item)) grants.push_back({item->ItemId, item->RarityType, item->Quantity});
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    // All equipment goes in one call, so it succeeds or fails as a whole rather than item by item.
    return service->TryGrantAll(&*DataManager::PlayerData, grants, failure);
}

// Expects the equipment to be in the owned list already: 12 owned after committing rewards of 2
// and 3 gives 7. Without a record or owned list the count starts from 0.
int RewardTransaction::GetEquipmentBalanceBeforeTransaction(const RewardList& rewards) {
    int64_t balance = DataManager::PlayerData && DataManager::PlayerData->EquipmentOwnedList
                          ? static_cast<int64_t>(DataManager::PlayerData->EquipmentOwnedList->size())
                          : 0;
    for (const RewardItemPtr& item : rewards) {
        if (IsEquipment(item)) balance -= item->Quantity;
    }
    return static_cast<int>(balance);
}

RewardList RewardTransaction::CreateRewardSnapshot(const RewardList& rewards) {
    RewardList snapshot;
    for (const RewardItemPtr& item : rewards) {
        // Copies the item itself, not just the pointer, so later changes to the snapshot's items
        // don't reach the source list.
        if (item) snapshot.push_back(std::make_shared<RewardItem>(*item));
    }
    return snapshot;
}

}  // namespace game
