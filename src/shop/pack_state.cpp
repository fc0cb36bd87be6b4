/*
 * Answers whether forced ads are removed and keeps the record of when each pack's cooldown began.
 * SetPackCooldownStartTime creates the levels of the saved data that do not exist yet, writes the
 * record and starts a save; ActivePackStarter uses it for the starter pack's first start.
 */
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "devtools/development_tool_controller.h"
#include "engine/platform/player_prefs.h"
#include "shop/iap_category_name.h"

namespace game {

bool DataManager::HadRemoveImperativeAds() {
    // The device's own flag is asked first and counts even before player data is loaded.
    if (engine::PlayerPrefs::GetInt(RemoveAdsKey, 0) == 1) return true;
    return (PlayerData && PlayerData->RemoveImperativeAds) ||
           DevelopmentToolController::IsRemoveAdsEnabledForDevelopment;
}

// Null when a level above the record, or the record itself, is absent. Otherwise the pointer leads
// into the player data, so a change through it changes that data.
PackAppearanceData* DataManager::GetPackAppearanceDataInfo(IAPCategory category) {
    if (!PlayerData || !PlayerData->PackAppearanceData || !PlayerData->PackAppearanceData->Data)
        return nullptr;
    auto& entries = *PlayerData->PackAppearanceData->Data;
    auto* entry = entries.Find(IAPCategoryName(category));
    return entry && *entry ? &**entry : nullptr;
}

void DataManager::SetPackCooldownStartTime(IAPCategory iapCategory,
                                           std::optional<engine::DateTime> startTime) {
    std::string key = IAPCategoryName(iapCategory);
    if (key.empty() || !PlayerData) return;
    if (!PlayerData->PackAppearanceData) PlayerData->PackAppearanceData.emplace();
    auto& entries = PlayerData->PackAppearanceData->Data;
    if (!entries) entries.emplace();
    PackAppearanceData* entry = GetPackAppearanceDataInfo(iapCategory);
    // An existing record is copied, so its other fields survive and just the start time changes.
    PackAppearanceData updated = entry ? *entry : PackAppearanceData(key);
    // Without a given time the cooldown starts now, in UTC.
    updated.CooldownStartTime =
        DateTimeHelper::ToDefaultString(startTime.value_or(engine::DateTime::UtcNow()));
    entries->Set(key, updated);
    SavePlayerData().Forget();
}

void DataManager::ActivePackStarter() {
    // An existing record ends the call, so calling again does not restart the cooldown.
    if (!PlayerData || GetPackAppearanceDataInfo(IAPCategory::StarterPack)) return;
    SetPackCooldownStartTime(IAPCategory::StarterPack);
}

}  // namespace game
