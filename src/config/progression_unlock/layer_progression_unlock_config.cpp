/*
 * Records an unlocked screen in the player's save, at most once per screen. Milestone unlocks,
 * stage repair and legacy migration all go through RecordLayer, which reports whether it added
 * anything; of these, the milestone path alone sends tracking. IsTargetUnlocked asks
 * ProgressionBarService instead of reading the save itself.
 */
#include "config/progression_unlock/layer_progression_unlock_config.h"

#include <algorithm>
#include <cctype>

#include "data/records/player_data.h"
#include "progression/progression_bar_service.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_type_name.h"

namespace game {
namespace {

constexpr std::string_view kLayerSuffix = "Layer";

}  // namespace

std::string LayerProgressionUnlockConfig::LegacyTargetKey() const {
    std::string key = LayerTypeName(TargetLayerType);
    // A name "EnergyChallengeLayer" ends up as "energychallenge"; a name without the suffix is
    // kept whole. The test also keeps the subtraction from wrapping on a short name.
    if (key.ends_with(kLayerSuffix)) key.resize(key.size() - kLayerSuffix.size());
    // The parameter is unsigned because tolower is undefined for negative character values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

std::string LayerProgressionUnlockConfig::DescribeTarget() const {
    return LayerTypeName(TargetLayerType);
}

bool LayerProgressionUnlockConfig::IsTargetUnlocked(const ProgressionMilestoneConfig&) const {
    return ProgressionBarService::IsLayerUnlocked(TargetLayerType);
}

void LayerProgressionUnlockConfig::OnMilestoneUnlocked(const ProgressionMilestoneConfig&,
                                                       PlayerData* playerData) {
    // A screen already in the save stops here, so a repeated unlock sends no second event.
    if (!RecordLayer(playerData)) return;
    if (TargetLayerType == LayerType::EquipmentChallengeLayer) {
        UserBehaviorTracker::SendUnlockChallengeTracking(ChallengeType::Equipment);
    } else if (TargetLayerType == LayerType::EnergyChallengeLayer) {
        UserBehaviorTracker::SendUnlockChallengeTracking(ChallengeType::Energy);
    }
}

bool LayerProgressionUnlockConfig::RepairCompletedStageUnlock(PlayerData* playerData) {
    return RecordLayer(playerData);
}

bool LayerProgressionUnlockConfig::IsUnlockedByExistingPlayerData(const PlayerData* playerData) const {
    // The list is optional in the save; its absence means nothing is recorded yet.
    if (!playerData || !playerData->UnlockedProgressionLayers) return false;
    const auto& layers = *playerData->UnlockedProgressionLayers;
    return std::find(layers.begin(), layers.end(), TargetLayerType) != layers.end();
}

bool LayerProgressionUnlockConfig::ApplyLegacyMigrationUnlock(PlayerData* playerData) {
    return RecordLayer(playerData);
}

void LayerProgressionUnlockConfig::InitializeFromLegacy(LayerType legacyLayer, int) {
    // A target already set wins over the legacy value.
    if (legacyLayer != LayerType::None && TargetLayerType == LayerType::None) TargetLayerType = legacyLayer;
}

bool LayerProgressionUnlockConfig::RecordLayer(PlayerData* playerData) const {
    if (!IsValid() || !playerData) return false;
    // Creates the list when absent, so that push_back below has one to append to.
    if (!playerData->UnlockedProgressionLayers) playerData->UnlockedProgressionLayers.emplace();
    if (IsUnlockedByExistingPlayerData(playerData)) return false;
    playerData->UnlockedProgressionLayers->push_back(TargetLayerType);
    return true;
}

}  // namespace game
