/*
 * Works out whether the player can merge or upgrade equipment and feeds that to three
 * notifications. Compute does the shared work from the live player data, and each Evaluate picks
 * the flags it needs. Nothing is cached between calls; the events bound in OnAttach merely request
 * a new evaluation.
 */
#include "screens/notify/hero_equipment_notify_logic_base.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "equipment/equipment_item_view.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "equipment/equipment_run_state.h"
#include "equipment/equipment_service.h"
#include "progression/progression_bar_service.h"
#include "screens/equipment/current_equipment_view.h"

namespace game {
namespace {

// Relies on the enumerators' order: values below Common or above Legendary are refused.
bool IsMergeableRarity(RarityType rarity) {
    return rarity >= RarityType::Common && rarity <= RarityType::Legendary;
}

// Three identical (item, rarity) unworn items, each owner id counted once; unknown items never count.
bool IsMergePossible(const PlayerData& playerData) {
    if (!playerData.EquipmentOwnedList || !playerData.EquippedEquipmentSlotList) return false;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->EquipmentDatabase) return false;
    const EquipmentDatabaseSO& catalogue = *holder->EquipmentDatabase;
    // Worn ids are gathered first, so the pass over the owned items can skip them whatever the
    // list order.
    std::set<int64_t> worn;
    for (const auto& slot : *playerData.EquippedEquipmentSlotList) {
        if (slot && slot->OwnerId > 0) worn.insert(slot->OwnerId);
    }
    std::set<int64_t> met;
    std::map<std::pair<int32_t, RarityType>, int> counts;
    for (const auto& item : *playerData.EquipmentOwnedList) {
        // The insert happens inside the test: a repeated owner id fails it and is skipped, so one
        // item listed twice cannot count as two.
        if (!item || item->OwnerId < 1 || !met.insert(item->OwnerId).second) continue;
        if (worn.contains(item->OwnerId) || !IsMergeableRarity(item->RarityType)) continue;
        if (catalogue.GetEquipment(item->ItemId) == nullptr) continue;
        int& count = counts[{item->ItemId, item->RarityType}];
        // Tested before counting, so the third match returns: ids 7, 8 and 9 of one item and
        // rarity find counts 0, 1 and 2. Two rarities of the same item have separate counts.
        if (count == 2) return true;
        ++count;
    }
    return false;
}

bool IsAnyUpgradeAffordable(const PlayerData& playerData) {
    if (!playerData.EquippedEquipmentSlotList || !playerData.GameResources) return false;
    const EquipmentService service = EquipmentMutationDispatcher::CreateService();
    for (const auto& slot : *playerData.EquippedEquipmentSlotList) {
        // Empty slots are passed over, and the first affordable upgrade settles the answer.
        if (slot && slot->OwnerId > 0 && service.CanAffordUpgrade(&playerData, slot->EquipmentType))
            return true;
    }
    return false;
}

}  // namespace

void HeroEquipmentNotifyLogicBase::Compute(bool& canMerge, bool& canUpgrade) {
    // Both flags are cleared first, so each early return below means neither action is possible.
    canMerge = false;
    canUpgrade = false;
    if (!ProgressionBarService::IsLayerUnlocked(LayerType::HeroEquipmentLayer)) return;
    if (!DataManager::PlayerData) return;
    const PlayerData& playerData = *DataManager::PlayerData;
    if (!playerData.EquipmentOwnedList || playerData.EquipmentOwnedList->empty()) return;
    // The run lock suppresses merging only; upgrades are still checked during a run.
    canMerge = !EquipmentRunState::IsLocked() && IsMergePossible(playerData);
    canUpgrade = IsAnyUpgradeAffordable(playerData);
}

void HeroEquipmentNotifyLogicBase::OnAttach() {
    // The method belongs to the base, so the pointer is cast to match; OnDetach builds the same
    // delegate to remove it.
    const auto refresh =
        engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(this));
    EquipmentItemView::EquipmentChanged += refresh;
    DataManager::OnValidatePlayerData += refresh;
    GameEventBus::OnRubyChange += refresh;
    GameEventBus::OnProgressionFeatureAccessChanged += refresh;
    EquipmentRunState::RunEnded.Register(refresh);
    // This event carries a snapshot that RequestRefresh does not take, so HandleRunStarted drops
    // it and forwards the request.
    EquipmentRunState::RunStarted.Register(
        engine::Delegate<EquipmentRunState::Snapshot>::Bind<&HeroEquipmentNotifyLogicBase::HandleRunStarted>(
            this));
}

void HeroEquipmentNotifyLogicBase::OnDetach() {
    const auto refresh =
        engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(this));
    EquipmentItemView::EquipmentChanged -= refresh;
    DataManager::OnValidatePlayerData -= refresh;
    GameEventBus::OnRubyChange -= refresh;
    GameEventBus::OnProgressionFeatureAccessChanged -= refresh;
    EquipmentRunState::RunEnded.UnRegister(refresh);
    EquipmentRunState::RunStarted.UnRegister(
        engine::Delegate<EquipmentRunState::Snapshot>::Bind<&HeroEquipmentNotifyLogicBase::HandleRunStarted>(
            this));
}

void HeroEquipmentNotifyLogicBase::HandleRunStarted(EquipmentRunState::Snapshot /*snapshot*/) {
    RequestRefresh();
}

bool HeroEquipmentNavNotifyLogic::Evaluate() {
    bool canMerge = false;
    bool canUpgrade = false;
    Compute(canMerge, canUpgrade);
    return canMerge || canUpgrade;
}

bool HeroEquipmentUpgradeNotifyLogic::Evaluate() {
    bool canMerge = false;
    bool canUpgrade = false;
    Compute(canMerge, canUpgrade);
    if (!canUpgrade) return false;
    // Under a slot view the flag narrows to that slot: if only one of two worn items is
    // affordable, only its slot shows the notification. Without such a parent, any affordable
    // upgrade is enough.
    const CurrentEquipmentView* slot = FindInParents<CurrentEquipmentView>();
    if (slot == nullptr) return true;
    // The dereference relies on the return above: canUpgrade is true only when Compute found
    // player data.
    return EquipmentMutationDispatcher::CreateService().CanAffordUpgrade(&*DataManager::PlayerData,
                                                                         slot->EquipmentType());
}

bool HeroEquipmentMergeNotifyLogic::Evaluate() {
    bool canMerge = false;
    bool canUpgrade = false;
    Compute(canMerge, canUpgrade);
    return canMerge;
}

}  // namespace game
