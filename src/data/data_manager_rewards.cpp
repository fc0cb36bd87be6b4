#include <algorithm>
#include <utility>

#include "config/config_holder.h"
#include "core/cache_factory_generic.h"
#include "data/data_manager.h"
#include "engine/tasks/frame_waits.h"
#include "equipment/equipment_item_view.h"
#include "equipment/equipment_service.h"
#include "pets/pet_shard_rewards.h"
#include "pets/pet_system.h"
#include "progression/reward_grant_logic.h"
#include "shop/chest_shop_service.h"
#include "ui/layer_manager.h"

namespace game {
namespace {

constexpr const char* kDroppedForNewRecord = "The player record changed while the claim waited for pets.";

bool HoldsAbsentItem(const RewardList& rewards) {
    return std::any_of(rewards.begin(), rewards.end(), [](const RewardItemPtr& item) { return !item; });
}

bool IsEquipment(const RewardItemPtr& item) {
    return item && item->RewardType == RewardType::Equipment;
}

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

// Runs the claim once pets are done, or tells the caller it was dropped.
void HoldForPets(engine::Action claim, engine::Action dropped) {
    DataManager::WaitForPetRewardTransactionAsync(DataManager::CurrentRecordIdentity(), std::move(claim),
                                                  std::move(dropped))
        .Forget();
}

}  // namespace

RewardList DataManager::CreateRewardSnapshot(const RewardList& rewards) {
    RewardList snapshot;
    for (const RewardItemPtr& item : rewards) {
        if (item) snapshot.push_back(std::make_shared<RewardItem>(*item));
    }
    return snapshot;
}

bool DataManager::ShouldWaitForPetRewardTransaction(const RewardList& rewards) {
    return PetSystem::IsMutating &&
           std::any_of(rewards.begin(), rewards.end(),
                       [](const RewardItemPtr& item) { return PetShardRewards::IsShardReward(item.get()); });
}

RecordIdentity DataManager::CurrentRecordIdentity() {
    if (!PlayerData) return {};
    return {true, PlayerData->CreateTimeString.value_or("")};
}

engine::Task<void> DataManager::WaitForPetRewardTransactionAsync(RecordIdentity owner, engine::Action claim,
                                                                 engine::Action dropped) {
    RecordIdentity heldFor = std::move(owner);
    engine::Action onSameRecord = std::move(claim);
    engine::Action onDropped = std::move(dropped);
    engine::CancellationToken neverCancelled;
    while (PetSystem::IsMutating && CurrentRecordIdentity() == heldFor) {
        co_await engine::NextFrame(neverCancelled);
    }
    if (CurrentRecordIdentity() == heldFor) {
        onSameRecord();
    } else {
        onDropped();
    }
}

void DataManager::ClaimReward(const RewardList& rewards, RewardClaimDone onDone, const std::string& source,
                              RewardItemType rewardItemType, const std::string& placement,
                              const std::optional<RewardList>& displayRewards) {
    RewardClaimDone done = onDone ? std::move(onDone) : [](const RewardClaimOutcome&) {};
    RewardList snapshot = CreateRewardSnapshot(rewards);
    if (snapshot.empty()) {
        done(RewardClaimOutcome::Grant());
        return;
    }
    if (ShouldWaitForPetRewardTransaction(snapshot)) {
        std::optional<RewardList> frozenDisplay;
        if (displayRewards) frozenDisplay = CreateRewardSnapshot(*displayRewards);
        HoldForPets(
            engine::Action::Closure(
                [=] { ClaimReward(snapshot, done, source, rewardItemType, placement, frozenDisplay); }),
            engine::Action::Closure([done] { done(RewardClaimOutcome::Refuse(kDroppedForNewRecord)); }));
        return;
    }
    RewardList resolved;
    engine::Action deferred;
    std::string refusal;
    if (!TryClaimReward(snapshot, source, "", placement, resolved, deferred, refusal)) {
        done(RewardClaimOutcome::Refuse(refusal));
        return;
    }
    PopupRewardLayerData popup;
    popup.RewardItems = displayRewards ? PetShardRewards::CreateDisplayRewards(
                                             CreateRewardSnapshot(*displayRewards), resolved)
                                       : resolved;
    popup.CloseAction = engine::Action::Closure([deferred, done] {
        deferred();
        done(RewardClaimOutcome::Grant());
    });
    popup.RewardItemType = rewardItemType;
    engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (layers) {
        layers->ShowPopupRewardLayer(std::move(popup));
    } else {
        // Without screens the claim still finishes.
        popup.CloseAction();
    }
}

void DataManager::ClaimWithoutPopup(const RewardList& rewards, const std::string& source,
                                    const std::string& productId, const std::string& placement,
                                    SilentClaimDone finish) {
    if (ShouldWaitForPetRewardTransaction(rewards)) {
        RewardList snapshot = CreateRewardSnapshot(rewards);
        HoldForPets(engine::Action::Closure(
                        [=] { ClaimWithoutPopup(snapshot, source, productId, placement, finish); }),
                    engine::Action::Closure([finish] {
                        finish(RewardClaimOutcome::Refuse(kDroppedForNewRecord), engine::Action{});
                    }));
        return;
    }
    RewardList resolved;
    engine::Action deferred;
    std::string refusal;
    if (TryClaimReward(rewards, source, productId, placement, resolved, deferred, refusal)) {
        finish(RewardClaimOutcome::Grant(), deferred);
    } else {
        finish(RewardClaimOutcome::Refuse(refusal), engine::Action{});
    }
}

engine::Action DataManager::OnClaimReward(const RewardList& rewards, const std::string& source,
                                          const std::string& productId, const std::string& placement) {
    struct Handover {
        bool returned = false;
        engine::Action deferred;
    };
    auto handover = std::make_shared<Handover>();
    ClaimWithoutPopup(rewards, source, productId, placement,
                      [handover](const RewardClaimOutcome&, const engine::Action& deferred) {
                          // A claim that finished after the return runs its own follow-up actions.
                          if (handover->returned) {
                              deferred();
                          } else {
                              handover->deferred = deferred;
                          }
                      });
    handover->returned = true;
    return handover->deferred;
}

bool DataManager::TryClaimReward(const RewardList& rewards, const std::string& source,
                                 const std::string& productId, const std::string& placement,
                                 RewardList& resolved, engine::Action& deferred, std::string& refusal) {
    deferred = {};
    resolved.clear();
    refusal.clear();
    if (HoldsAbsentItem(rewards)) {
        refusal = "The reward list holds an absent item.";
        return false;
    }
    if (!PetSystem::TryResolveShardRewards(CreateRewardSnapshot(rewards), resolved, refusal)) return false;
    std::shared_ptr<EquipmentService> service;
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    if (!TryValidateRewardTransaction(resolved, service, failure)) {
        refusal = DescribeRefusal(failure);
        return false;
    }
    if (!TryCommitEquipmentRewards(resolved, service.get())) {
        refusal = "The equipment rewards could not be added.";
        return false;
    }
    RewardGrantContext context(source, placement, productId, GetEquipmentBalanceBeforeTransaction(resolved));
    if (std::any_of(resolved.begin(), resolved.end(), IsEquipment)) context.MarkEquipmentGranted();
    const auto& modules = CacheFactoryGeneric<RewardType, RewardGrantLogic>::GetRegisteredModules();
    for (const RewardItemPtr& item : resolved) {
        if (const auto* module = modules.Find(item->RewardType)) (*module)->Grant(*item, context);
    }
    SavePlayerData().Forget();
    if (context.HasEquipmentReward()) EquipmentItemView::NotifyEquipmentChanged();
    deferred = context.DeferredActions();
    return true;
}

bool DataManager::CanClaimRewards(const RewardList& rewards) {
    if (HoldsAbsentItem(rewards)) return false;
    std::shared_ptr<EquipmentService> service;
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    return TryValidateRewardTransaction(rewards, service, failure);
}

void DataManager::ResolveShardRewards(RewardList& rewards, const std::string&) {
    bool hasShard = std::any_of(rewards.begin(), rewards.end(), [](const RewardItemPtr& item) {
        return PetShardRewards::IsShardReward(item.get());
    });
    if (!hasShard) return;
    RewardList resolved;
    std::string error;
    if (PetSystem::TryResolveShardRewards(rewards, resolved, error)) rewards = std::move(resolved);
}

bool DataManager::TryValidateRewardTransaction(const RewardList& rewards,
                                               std::shared_ptr<EquipmentService>& service,
                                               EquipmentOperationFailure& failure) {
    service = nullptr;
    failure = EquipmentOperationFailure::None;
    if (!PlayerData) {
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
        if (item->RewardType == RewardType::Chest) {
            if (item->Quantity < 1 || !IsDefinedKeyType(item->ItemId) ||
                !ChestShopService::CanOpenRewardChests(static_cast<KeyType>(item->ItemId), item->Quantity)) {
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
            if (total > EquipmentService::MaxItemsPerGrant) {
                failure = EquipmentOperationFailure::ClaimTooLarge;
                return false;
            }
            if (!service->CanGrantKind(&*PlayerData, item->ItemId, item->RarityType, failure)) return false;
            if (first == nullptr) first = item.get();
        }
    }
    if (first == nullptr) return true;
    return service->CanGrant(&*PlayerData, first->ItemId, first->RarityType, total, failure);
}

bool DataManager::TryCreateEquipmentRewardService(std::shared_ptr<EquipmentService>& service,
                                                  EquipmentOperationFailure& failure) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->EquipmentDatabase) {
        failure = EquipmentOperationFailure::EquipmentDatabaseUnavailable;
        return false;
    }
    service = std::make_shared<EquipmentService>(holder->EquipmentDatabase);
    return true;
}

bool DataManager::TryCommitEquipmentRewards(const RewardList& rewards, EquipmentService* service) {
    if (!PlayerData) return false;
    if (std::none_of(rewards.begin(), rewards.end(), IsEquipment)) return true;
    if (service == nullptr || !PlayerData->EquipmentOwnedList) return false;
    std::vector<EquipmentGrant> grants;
    for (const RewardItemPtr& item : rewards)
        if (IsEquipment(item)) grants.push_back({item->ItemId, item->RarityType, item->Quantity});
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    return service->TryGrantAll(&*PlayerData, grants, failure);
}

int DataManager::GetEquipmentBalanceBeforeTransaction(const RewardList& rewards) {
    int64_t balance = PlayerData && PlayerData->EquipmentOwnedList
                          ? static_cast<int64_t>(PlayerData->EquipmentOwnedList->size())
                          : 0;
    for (const RewardItemPtr& item : rewards) {
        if (IsEquipment(item)) balance -= item->Quantity;
    }
    return static_cast<int>(balance);
}

}  // namespace game
