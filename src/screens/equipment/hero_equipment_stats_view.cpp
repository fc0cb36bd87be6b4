/*
 * Fills six text fields with the stats computed for the selected hero, and refills all of them
 * whenever one of four events fires. Enabling subscribes and disabling unsubscribes, so a disabled
 * view does no work and catches up with one refresh when it is enabled again. The event handlers
 * ignore what the event carries, because each refresh recomputes everything from the current
 * player data.
 */
#include "screens/equipment/hero_equipment_stats_view.h"

#include <string>

#include "data/data_manager.h"
#include "engine/delegate.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "pets/pet_system.h"
#include "progression/hero_progression_service.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

// An unset text is skipped, so a layout may leave out some of the stats.
void Write(const engine::ObjectLink<engine::Text>& text, const std::string& prefix, float value,
           const std::string& suffix) {
    if (text)
        text->SetText(prefix +
                      CompactNumberFormatter::FormatWithDecimalPlaces(
                          value, CompactNumberFormatter::EquipmentStatDecimalPlaces) +
                      suffix);
}

}  // namespace

void HeroEquipmentStatsView::Refresh() {
    // Before the player data exists the texts keep what they show; a later event or enable fills
    // them.
    if (!DataManager::PlayerData) return;
    const PlayerStats stats =
        HeroProgressionService::GetPreviewStats(DataManager::PlayerData->SelectedHeroId);
    Write(hpText, "", stats.Health, "");
    Write(damageText, "", stats.DamagePunch, "");
    Write(rangeAttackText, "", stats.RangePunch, "m");
    Write(rateAttackText, "", stats.RatePunch, "s");
    Write(critChanceText, "", stats.CriticalChange, "%");
    Write(critDamageText, "x", stats.CriticalDamage, "");
}

void HeroEquipmentStatsView::OnEnable() {
    DataManager::OnValidatePlayerData += engine::Delegate<>::Bind<&HeroEquipmentStatsView::Refresh>(this);
    MainMenuUpgradeManager::OnUpgradeSucceeded +=
        engine::Delegate<MainMenuUpgradeType>::Bind<&HeroEquipmentStatsView::HandleUpgrade>(this);
    EquipmentMutationDispatcher::Committed.Register(
        engine::Delegate<const EquipmentMutationResult&>::Bind<&HeroEquipmentStatsView::HandleCommitted>(
            this));
    PetSystem::Changed.Register(engine::Delegate<>::Bind<&HeroEquipmentStatsView::Refresh>(this));
    // Covers changes made while the view was disabled, when no event reached it.
    Refresh();
}

// Mirrors OnEnable: each delegate is rebuilt from the same method and object so that it matches
// the registered one. A subscription added there needs its removal here, or the event would keep
// calling a disabled or destroyed view.
void HeroEquipmentStatsView::OnDisable() {
    DataManager::OnValidatePlayerData -= engine::Delegate<>::Bind<&HeroEquipmentStatsView::Refresh>(this);
    MainMenuUpgradeManager::OnUpgradeSucceeded -=
        engine::Delegate<MainMenuUpgradeType>::Bind<&HeroEquipmentStatsView::HandleUpgrade>(this);
    EquipmentMutationDispatcher::Committed.UnRegister(
        engine::Delegate<const EquipmentMutationResult&>::Bind<&HeroEquipmentStatsView::HandleCommitted>(
            this));
    PetSystem::Changed.UnRegister(engine::Delegate<>::Bind<&HeroEquipmentStatsView::Refresh>(this));
}

void HeroEquipmentStatsView::OnCloned(const engine::CloneMap& clones) {
    hpText.Remap(clones);
    damageText.Remap(clones);
    rangeAttackText.Remap(clones);
    rateAttackText.Remap(clones);
    critChanceText.Remap(clones);
    critDamageText.Remap(clones);
}

void HeroEquipmentStatsView::HandleUpgrade(MainMenuUpgradeType /*type*/) {
    Refresh();
}

void HeroEquipmentStatsView::HandleCommitted(const EquipmentMutationResult& /*result*/) {
    Refresh();
}

}  // namespace game
