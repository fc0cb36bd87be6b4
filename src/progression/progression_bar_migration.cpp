/*
 * Moves progression unlocks stored as legacy text ids over to numeric milestone ids, and rebuilds
 * the unlocked layers from those ids. The migration gathers evidence from the legacy list, the
 * layers, the kill progress and the unlock targets, adds the missing ids, empties the legacy list
 * and only then syncs the layers. Heart setup follows, and one save covers all changes. The shared
 * progression state remembers which player, configuration and stages were handled, so repeated
 * calls return early.
 */
#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "progression/progression_bar_service.h"
#include "progression/progression_bar_state.h"

namespace game {
namespace {

constexpr int kLegacyHeartMilestoneId = 3;
// Any one of these opens the shop milestone. The "1" is also the first-milestone id below, so it
// counts twice: for the shop and for the kill-progress rule.
constexpr const char* kLegacyShopIds[] = {"unlock-shop-stage-1-wave-7", "unlock-heart-stage-1-wave-7", "1"};
constexpr const char* kLegacyFirstMilestoneId = "1";

bool HoldsLegacyId(const std::vector<Text>& legacy, const std::string& id) {
    return std::any_of(legacy.begin(), legacy.end(),
                       [&](const Text& entry) { return entry && *entry == id; });
}

bool HoldsLayer(const PlayerData& player, LayerType layer) {
    const auto& layers = player.UnlockedProgressionLayers;
    return layers && std::find(layers->begin(), layers->end(), layer) != layers->end();
}

// Adds the id when missing; true when added.
bool AddMilestoneId(PlayerData& player, int milestoneId) {
    // Keeps the id list free of duplicates. The list must already exist, so EnsureProgressionLists
    // has to run first.
    if (HoldsMilestoneId(player, milestoneId)) return false;
    player.UnlockedProgressionMilestoneIds->push_back(milestoneId);
    return true;
}

}  // namespace

void ProgressionBarService::MigrateLegacyMilestoneIds() {
    if (!DataManager::PlayerData) return;
    PlayerData& player = *DataManager::PlayerData;
    const std::shared_ptr<ProgressionBarConfigSO> config = ProgressionConfigPtr();
    const std::shared_ptr<StageDatabaseSO> stages = ProgressionStagesPtr();
    // Returns without marking the migration as done, so a later call can still do it once
    // everything is there.
    if (!config || !config->Milestones || !player.LegacyUnlockedProgressionMilestoneIds || !stages) return;
    ProgressionBarState& state = ProgressionBarStateOf();
    std::vector<Text>& legacy = *player.LegacyUnlockedProgressionMilestoneIds;
    // A different player object, configuration or stage database, or a legacy list that holds
    // entries again, makes the whole migration run once more.
    if (state.migrated && state.migratedPlayer == &player && SameObject(state.migratedConfig, config) &&
        SameObject(state.migratedStages, stages) && legacy.empty())
        return;

    // Matched to the milestones by index; an entry without a value leaves its milestone out of the
    // loop below.
    const std::vector<std::optional<int>> targets = EnsureMilestoneTargets(config, stages);
    EnsureProgressionLists(player);
    // Emptying a filled legacy list is a change in itself and has to be saved, even if no id is
    // added.
    bool changed = !legacy.empty();

    const bool shopByLegacy = std::any_of(std::begin(kLegacyShopIds), std::end(kLegacyShopIds),
                                          [&](const char* id) { return HoldsLegacyId(legacy, id); });
    // Must come before the layer sync, which drops layers that no held milestone targets and would
    // take this evidence with it.
    if (!HoldsMilestoneId(player, ShopUnlockMilestoneId) &&
        (HoldsLayer(player, LayerType::ShopLayer) || HoldsLayer(player, LayerType::HeartLayer) ||
         HoldsMilestoneId(player, kLegacyHeartMilestoneId) || shopByLegacy))
        changed |= AddMilestoneId(player, ShopUnlockMilestoneId);

    const bool oldFirst = HoldsLegacyId(legacy, kLegacyFirstMilestoneId);
    const int progress = oldFirst ? CampaignKillProgress() : 0;
    // With the legacy id "1", the first valid milestone is granted whatever the progress, later
    // ones only when their target is reached. With progress 40 and targets 50 and 80, the first is
    // granted and the second is not. Skipped milestones do not use up this grant.
    bool firstEligible = true;
    const auto& milestones = *config->Milestones;
    for (size_t i = 0; i < milestones.size(); ++i) {
        const ProgressionMilestoneConfig* milestone = milestones[i].get();
        if (milestone == nullptr || !targets[i] || !IsUnlockTargetValid(milestone)) continue;
        ProgressionUnlockTargetBase& target = *milestone->UnlockTarget();
        const bool legacyHit = HoldsLegacyId(legacy, milestone->StableId()) ||
                               HoldsLegacyId(legacy, milestone->LegacyStringId());
        const bool byRule = oldFirst && (firstEligible || progress >= *targets[i]);
        firstEligible = false;
        const bool existing = target.IsUnlockedByExistingPlayerData(&player);
        if (legacyHit || byRule || existing) changed |= AddMilestoneId(player, milestone->MilestoneId);
        // Existing player data alone adds the id but does not apply the unlock to the target.
        if (legacyHit || byRule) changed |= target.ApplyLegacyMigrationUnlock(&player);
    }

    legacy.clear();
    // Needs the complete id list, as it removes layers without a held milestone.
    changed |= SyncUnlockedLayersFromMilestones();
    // Recorded before the heart setup, so a call that came back here from the balance change would
    // already find the migration done.
    state.migrated = true;
    state.migratedPlayer = &player;
    state.migratedConfig = config;
    state.migratedStages = stages;
    changed |= InitializeHeartEnergyFromProgression();
    if (changed) SaveProgressionProgress();
}

// Works in both directions: afterwards the list holds the layers targeted by held milestones and
// no others. Returns whether a layer was added or removed, and leaves saving to the caller.
bool ProgressionBarService::SyncUnlockedLayersFromMilestones() {
    const std::shared_ptr<ProgressionBarConfigSO> config = ProgressionConfigPtr();
    if (!DataManager::PlayerData || !config || !config->Milestones) return false;
    PlayerData& player = *DataManager::PlayerData;
    if (!player.UnlockedProgressionMilestoneIds) return false;
    if (!player.UnlockedProgressionLayers) player.UnlockedProgressionLayers.emplace();

    std::vector<LayerType> unlockedTargets;
    for (const auto& milestone : *config->Milestones) {
        if (!milestone || milestone->UnlockTargetType != ProgressionUnlockTargetType::Layer) continue;
        if (!HoldsMilestoneId(player, milestone->MilestoneId)) continue;
        const LayerType layer = milestone->TargetLayerType();
        if (layer != LayerType::None) unlockedTargets.push_back(layer);
    }
    auto targeted = [&](LayerType layer) {
        return std::find(unlockedTargets.begin(), unlockedTargets.end(), layer) != unlockedTargets.end();
    };
    std::vector<LayerType>& layers = *player.UnlockedProgressionLayers;
    bool changed = false;
    // Runs backwards so that an erase does not shift entries still to be visited; the test before
    // the decrement also copes with an empty list.
    for (size_t i = layers.size(); i-- > 0;) {
        if (targeted(layers[i])) continue;
        layers.erase(layers.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
    }
    // Two milestones may target the same layer, so each one is looked up again before it is added.
    for (LayerType layer : unlockedTargets) {
        if (std::find(layers.begin(), layers.end(), layer) != layers.end()) continue;
        layers.push_back(layer);
        changed = true;
    }
    return changed;
}

}  // namespace game
