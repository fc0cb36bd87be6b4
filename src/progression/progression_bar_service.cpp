#include "progression/progression_bar_service.h"

#include <algorithm>

#include "config/config_holder.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "pets/pet_system.h"

namespace game {
namespace {

constexpr int32_t kShopMilestoneId = 1;

template <class T>
bool Holds(const List<T>& list, const T& value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

bool IsMilestoneIdUnlocked(int32_t milestoneId) {
    return DataManager::PlayerData &&
           Holds(DataManager::PlayerData->UnlockedProgressionMilestoneIds, milestoneId);
}

}  // namespace

ProgressionBarConfigSO* ProgressionBarService::GetConfig() {
    auto holder = ConfigHolder::Instance();
    return holder ? holder->ProgressionBarConfigSO.get() : nullptr;
}

bool ProgressionBarService::IsUnlockTargetValid(const ProgressionMilestoneConfig* milestone) {
    return milestone && milestone->HasValidUnlockTarget();
}

bool ProgressionBarService::IsMilestoneUnlocked(const ProgressionMilestoneConfig* milestone) {
    return milestone && IsMilestoneIdUnlocked(milestone->MilestoneId);
}

bool ProgressionBarService::IsLayerUnlocked(LayerType layer) {
    if (layer == LayerType::None) return false;
    if (layer == LayerType::HeartLayer || layer == LayerType::ShopLayer) return IsShopUnlocked();
    return DataManager::PlayerData && Holds(DataManager::PlayerData->UnlockedProgressionLayers, layer);
}

bool ProgressionBarService::TryGetLayerLockedMessage(LayerType layerType, std::string& message,
                                                     std::string_view fallback) {
    message.clear();
    if (layerType == LayerType::PetLayer ? PetSystem::IsUnlocked() : IsLayerUnlocked(layerType)) return false;
    if (layerType == LayerType::ShopLayer) {
        std::optional<std::string> runs = TextUtility::TryGetI2Format(
            "feature_unlock_condition_runs", TextUtility::GetI2("nav_shop"), GetShopUnlockCompletedRuns());
        if (runs) {
            message = std::move(*runs);
            return true;
        }
    }
    if (!fallback.empty()) message = TextUtility::GetI2(fallback);
    const ProgressionBarConfigSO* config = GetConfig();
    if (const ProgressionMilestoneConfig* milestone =
            config ? config->FindLayerMilestone(layerType) : nullptr) {
        std::optional<std::string> stage = TextUtility::TryGetI2Format(
            "feature_unlock_condition_stage",
            TextUtility::GetI2(ProgressionBarConfigSO::GetFeatureTerm(*milestone)),
            milestone->TargetStageId + 1);
        if (stage) message = std::move(*stage);
    }
    if (message.empty()) {
        constexpr std::string_view kGeneric = "feature_locked_generic";
        message = TextUtility::GetI2(kGeneric);
        if (message == kGeneric) message = "This feature is locked!";
    }
    return true;
}

bool ProgressionBarService::IsShopUnlocked() {
    if (!DataManager::PlayerData) return false;
    return IsMilestoneIdUnlocked(kShopMilestoneId) ||
           DataManager::PlayerData->CompletedRunCount >= GetShopUnlockCompletedRuns();
}

int ProgressionBarService::GetShopUnlockCompletedRuns() {
    ProgressionBarConfigSO* config = GetConfig();
    return config ? config->ShopUnlockCompletedRuns : ProgressionBarConfigSO::DefaultShopUnlockCompletedRuns;
}

void ProgressionBarService::ResetHighScoreForNewStage() {
    if (DataManager::PlayerData) DataManager::PlayerData->EnemyKillHighScore = 0;
}

}  // namespace game
