/*
 * Claims reward lists for the player, with a popup or silently, and delays a claim holding pet
 * shards while the pet system is changing data. A delayed claim is tied to the player record that
 * was loaded when it began: it is run again from the start once pets are done, or refused if the
 * record was replaced meanwhile. Both routes end in RewardTransaction::TryClaimReward, which
 * yields a refusal or the resolved rewards with follow-up actions. Those actions run when the
 * popup closes, or are handed to the silent caller.
 */
#include <algorithm>
#include <utility>

#include "data/data_manager.h"
#include "engine/tasks/frame_waits.h"
#include "pets/pet_shard_rewards.h"
#include "pets/pet_system.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr const char* kDroppedForNewRecord = "The player record changed while the claim waited for pets.";

// Runs the claim once pets are done, or tells the caller it was dropped.
void HoldForPets(engine::Action claim, engine::Action dropped) {
    // The identity is taken now, at the start of the wait, so that a record loaded later can be
    // told from this one.
    DataManager::WaitForPetRewardTransactionAsync(DataManager::CurrentRecordIdentity(), std::move(claim),
                                                  std::move(dropped))
        .Forget();
}

}  // namespace

// Only pet shards collide with a pet change; a list without them is claimed at once even while
// pets are mutating.
bool DataManager::ShouldWaitForPetRewardTransaction(const RewardList& rewards) {
    return PetSystem::IsMutating &&
           std::any_of(rewards.begin(), rewards.end(),
                       [](const RewardItemPtr& item) { return PetShardRewards::IsShardReward(item.get()); });
}

// Consists of whether a record is loaded and its creation time, so ordinary changes to balances or
// progress do not alter it.
RecordIdentity DataManager::CurrentRecordIdentity() {
    if (!PlayerData) return {};
    return {true, PlayerData->CreateTimeString.value_or("")};
}

// Checks once per frame and runs exactly one of the two actions. The loop also ends when the
// record changes, so a claim for a replaced record is dropped without waiting for pets to finish.
engine::Task<void> DataManager::WaitForPetRewardTransactionAsync(RecordIdentity owner, engine::Action claim,
                                                                 engine::Action dropped) {
    RecordIdentity heldFor = std::move(owner);
    engine::Action onSameRecord = std::move(claim);
    engine::Action onDropped = std::move(dropped);
    engine::CancellationToken neverCancelled;
    while (PetSystem::IsMutating && CurrentRecordIdentity() == heldFor) {
        co_await engine::NextFrame(neverCancelled);
    }
    // Leaving the loop does not tell which condition ended it, so the identity is compared again
    // before the claim may run.
    if (CurrentRecordIdentity() == heldFor) {
        onSameRecord();
    } else {
        onDropped();
    }
}

void DataManager::ClaimReward(const RewardList& rewards, RewardClaimDone onDone, const std::string& source,
                              RewardItemType rewardItemType, const std::string& placement,
                              const std::optional<RewardList>& displayRewards, RecordGrant recordGrant,
                              ClaimSaved onSaved) {
    RewardClaimDone done = onDone ? std::move(onDone) : [](const RewardClaimOutcome&) {};
    // The copy keeps a held claim independent of what the caller later does with its list.
    RewardList snapshot = CreateRewardSnapshot(rewards);
    // An empty list is granted without running recordGrant or onSaved. A caller that must record
    // something regardless has to do it itself, as OnBuyPurchaseSuccess does for products without
    // rewards.
    if (snapshot.empty()) {
        done(RewardClaimOutcome::Grant());
        return;
    }
    if (ShouldWaitForPetRewardTransaction(snapshot)) {
        std::optional<RewardList> frozenDisplay;
        if (displayRewards) frozenDisplay = CreateRewardSnapshot(*displayRewards);
        // The closure copies its arguments and calls ClaimReward again, so the pet check is
        // repeated at that time and the claim can be held once more.
        HoldForPets(
            engine::Action::Closure([=] {
                ClaimReward(snapshot, done, source, rewardItemType, placement, frozenDisplay, recordGrant,
                            onSaved);
            }),
            engine::Action::Closure([done] { done(RewardClaimOutcome::Refuse(kDroppedForNewRecord)); }));
        return;
    }
    RewardTransactionResult claim =
        RewardTransaction::TryClaimReward(snapshot, source, "", placement, recordGrant, onSaved);
    if (!claim.Granted) {
        done(RewardClaimOutcome::Refuse(claim.Refusal));
        return;
    }
    PopupRewardLayerData popup;
    // Display rewards change only what the popup shows; the claim above was made from the
    // snapshot.
    popup.RewardItems = displayRewards ? PetShardRewards::CreateDisplayRewards(
                                             CreateRewardSnapshot(*displayRewards), claim.Resolved)
                                       : claim.Resolved;
    // By now the rewards are claimed. The caller hears of the grant only when the popup closes,
    // after the follow-up actions have run.
    popup.CloseAction = engine::Action::Closure([deferred = claim.Deferred, done] {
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

// Here finish is responsible for running the follow-up actions it receives. On a refusal it gets
// an empty action, so it may run the action without checking the outcome.
void DataManager::ClaimWithoutPopup(const RewardList& rewards, const std::string& source,
                                    const std::string& productId, const std::string& placement,
                                    SilentClaimDone finish, RecordGrant recordGrant, ClaimSaved onSaved) {
    if (ShouldWaitForPetRewardTransaction(rewards)) {
        RewardList snapshot = CreateRewardSnapshot(rewards);
        HoldForPets(
            engine::Action::Closure([=] {
                ClaimWithoutPopup(snapshot, source, productId, placement, finish, recordGrant, onSaved);
            }),
            engine::Action::Closure(
                [finish] { finish(RewardClaimOutcome::Refuse(kDroppedForNewRecord), engine::Action{}); }));
        return;
    }
    RewardTransactionResult claim =
        RewardTransaction::TryClaimReward(rewards, source, productId, placement, recordGrant, onSaved);
    if (claim.Granted) {
        finish(RewardClaimOutcome::Grant(), claim.Deferred);
    } else {
        finish(RewardClaimOutcome::Refuse(claim.Refusal), engine::Action{});
    }
}

// Offers the silent claim as a plain return value. If the claim completes during the call, the
// caller receives the follow-up actions and must run them. If it is held for pets, the caller gets
// an empty action and the real ones run by themselves later. A refusal also returns an empty
// action.
engine::Action DataManager::OnClaimReward(const RewardList& rewards, const std::string& source,
                                          const std::string& productId, const std::string& placement) {
    struct Handover {
        bool returned = false;
        engine::Action deferred;
    };
    // Shared ownership keeps the handover alive for a held claim whose callback runs after this
    // method has returned.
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
    // Set only after the call above, since a callback running inside it must still store its
    // actions for the return value.
    handover->returned = true;
    return handover->deferred;
}

}  // namespace game
