/*
 * Picks one unworn item that would improve a slot and turns it, and a waiting merge, into presses
 * on the equipment screen. The plan is made from the player record before the screen opens.
 * BuildSteps looks the item up again, as the action words carry no ids, and lays out a fixed list:
 * equip first, then merge, then back to the menu.
 */
#include "screens/auto_play/passes/equipment_pass.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "data/data_manager.h"
#include "progression/progression_bar_service.h"
#include "screens/auto_play/passes/auto_play_pass_steps.h"
#include "screens/notify/hero_equipment_notify_logic_base.h"

namespace game {

namespace {

// Told in the pass's opening line and matched again by Plans in BuildSteps, so both places must
// use the same constant.
constexpr const char* kEquipAction = "equip";
constexpr const char* kQuickMergeAction = "quick merge";

}  // namespace

std::optional<EquipmentPass::BetterItem> EquipmentPass::FindBetterItem(const PlayerData& record) {
    if (!record.EquipmentOwnedList || !record.EquippedEquipmentSlotList) return std::nullopt;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->EquipmentDatabase) return std::nullopt;
    const EquipmentDatabaseSO& catalogue = *holder->EquipmentDatabase;
    // The worn rarity of each slot; a slot missing from the map is empty.
    std::map<EquipmentType, RarityType> wornRarity;
    std::set<int64_t> worn;
    for (const auto& slot : *record.EquippedEquipmentSlotList) {
        // An owner id below 1 marks an empty slot. A worn id with no owned item behind it gives
        // the slot no rarity, so the slot still counts as empty below.
        if (!slot || slot->OwnerId < 1) continue;
        worn.insert(slot->OwnerId);
        for (const auto& item : *record.EquipmentOwnedList)
            if (item && item->OwnerId == slot->OwnerId) wornRarity[slot->EquipmentType] = item->RarityType;
    }
    std::optional<BetterItem> best;
    RarityType bestRarity = RarityType::Common;
    for (const auto& item : *record.EquipmentOwnedList) {
        if (!item || item->OwnerId < 1 || worn.contains(item->OwnerId)) continue;
        const EquipmentConfigSO* config = catalogue.GetEquipment(item->ItemId);
        if (config == nullptr) continue;
        const auto wornHere = wornRarity.find(config->EquipmentType);
        if (wornHere != wornRarity.end() && item->RarityType <= wornHere->second) continue;
        // Across slots the highest rarity wins, not the largest gain, and a tie keeps the earlier
        // item: candidates of rank 2, 4 and 4 yield the first 4. Testing best first lets a Common
        // item fill an empty slot, as bestRarity already starts at Common.
        if (best && item->RarityType <= bestRarity) continue;
        best = BetterItem{item->ItemId, item->OwnerId};
        bestRarity = item->RarityType;
    }
    return best;
}

std::vector<std::string> EquipmentPass::PlannedActions(const AutoPlayPassOptions& /*options*/) const {
    std::vector<std::string> actions;
    if (!DataManager::PlayerData || !ProgressionBarService::IsLayerUnlocked(LayerType::HeroEquipmentLayer))
        return actions;
    if (FindBetterItem(*DataManager::PlayerData)) actions.emplace_back(kEquipAction);
    bool canMerge = false;
    bool canUpgrade = false;
    HeroEquipmentNotifyLogicBase::Compute(canMerge, canUpgrade);
    if (canMerge) actions.emplace_back(kQuickMergeAction);
    return actions;
}

std::vector<AutoPlayPassStep> EquipmentPass::BuildSteps(const AutoPlayPassOptions& /*options*/,
                                                        const std::vector<std::string>& actions) {
    std::vector<AutoPlayPassStep> steps{PressStep("EquipmentButton"),
                                        WaitOnTopStep(LayerType::HeroEquipmentLayer, "the equipment screen"),
                                        SettleStep(0.5f)};
    const std::optional<BetterItem> better =
        DataManager::PlayerData ? FindBetterItem(*DataManager::PlayerData) : std::nullopt;
    if (better && Plans(actions, kEquipAction)) {
        // Item 12 with owner id 345 is looked for as Equipment_12_345; the owner id keeps copies
        // of the same item apart.
        steps.push_back(PressStep(fmt::format("Equipment_{}_{}", better->itemId, better->ownerId)));
        steps.push_back(WaitOnTopStep(LayerType::PopupEquipmentInfor, "the item's popup"));
        steps.push_back(SettleStep(0.5f));
        steps.push_back(PressInLayerStep(LayerType::PopupEquipmentInfor, "EquipButton"));
        steps.push_back(WaitOnTopStep(LayerType::HeroEquipmentLayer, "the equipment screen"));
        steps.push_back(SettleStep(1.0f));
    }
    if (Plans(actions, kQuickMergeAction)) {
        steps.push_back(PressStep("MergeTab"));
        steps.push_back(SettleStep(0.5f));
        steps.push_back(PressStep("QuickMergeButton"));
        steps.push_back(SettleStep(1.0f));
    }
    steps.push_back(ReturnToMenuStep());
    return steps;
}

}  // namespace game
