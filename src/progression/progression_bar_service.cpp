#include "progression/progression_bar_service.h"

#include <algorithm>

#include "config/config_holder.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "data/data_manager.h"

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
