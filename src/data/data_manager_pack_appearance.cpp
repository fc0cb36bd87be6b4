/*
 * Keeps the display history of offer packs in the player record, keyed by category name, and
 * answers whether imperative ads are removed. Methods that may start a history go through
 * EnsurePackEntry, which creates what is missing; the others use lookups that create nothing.
 * Entries are changed in place through pointers into the record, and a save follows.
 */
#include "config/economy/iap_category_name.h"
#include "core/game_event_bus.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "devtools/development_tool_switches.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

// The category's entry, created (with the appearance data) when missing; none without a record or name.
PackAppearanceData* EnsurePackEntry(IAPCategory category) {
    std::string key = IAPCategoryName(category);
    if (key.empty() || !DataManager::PlayerData) return nullptr;
    auto& appearance = DataManager::PlayerData->PackAppearanceData;
    if (!appearance) appearance.emplace();
    if (!appearance->Data) appearance->Data.emplace();
    Nested<PackAppearanceData>* entry = appearance->Data->Find(key);
    // An entry that is present but empty is replaced like a missing one. The returned pointer
    // reaches into the record, so it must not be kept once the map or the record may change.
    if (entry == nullptr || !*entry) entry = &appearance->Data->Set(key, PackAppearanceData(key));
    return &**entry;
}

}  // namespace

PackAppearanceSaveData* DataManager::GetPackAppearanceSaveData() {
    return PlayerData && PlayerData->PackAppearanceData ? &*PlayerData->PackAppearanceData : nullptr;
}

void DataManager::TrackPackAppearance(IAPCategory iapCategory) {
    PackAppearanceData* entry = EnsurePackEntry(iapCategory);
    if (entry == nullptr) return;
    entry->DisplayCount += 1;
    entry->LastDisplayTime = DateTimeHelper::ToDefaultString(engine::DateTime::UtcNow());
    SavePlayerData().Forget();
}

void DataManager::SetIgnoreLastPack(IAPCategory category) {
    // A pack without history has no last chance to dismiss.
    PackAppearanceData* entry = GetPackAppearanceDataInfo(category);
    if (entry == nullptr) return;
    entry->IsIgnoredLastTime = true;
    GameEventBus::IgnoreLastPack.Invoke();
    SavePlayerData().Forget();
}

void DataManager::SetIgnoreLastPackAll() {
    PackAppearanceSaveData* appearance = GetPackAppearanceSaveData();
    if (appearance == nullptr || !appearance->Data) return;
    // Unlike SetIgnoreLastPack, this raises no IgnoreLastPack event. Empty entries are skipped.
    for (auto& entry : *appearance->Data) {
        if (entry.second) entry.second->IsIgnoredLastTime = true;
    }
    SavePlayerData().Forget();
}

bool DataManager::HadRemoveImperativeAds() {
    // The preference answers first, so it counts even without a record. As a progress key it is
    // deleted when InitPlayerDataLocal finds no stored record.
    if (engine::PlayerPrefs::GetInt(RemoveAdsKey, 0) == 1) return true;
    return (PlayerData && PlayerData->RemoveImperativeAds) ||
           DevelopmentToolSwitches::IsRemoveAdsEnabledForDevelopment;
}

PackAppearanceData* DataManager::GetPackAppearanceDataInfo(IAPCategory category) {
    if (!PlayerData || !PlayerData->PackAppearanceData || !PlayerData->PackAppearanceData->Data)
        return nullptr;
    auto& entries = *PlayerData->PackAppearanceData->Data;
    auto* entry = entries.Find(IAPCategoryName(category));
    return entry && *entry ? &**entry : nullptr;
}

void DataManager::SetPackCooldownStartTime(IAPCategory iapCategory,
                                           std::optional<engine::DateTime> startTime) {
    PackAppearanceData* entry = EnsurePackEntry(iapCategory);
    if (entry == nullptr) return;
    // An absent startTime means the current UTC time. An earlier start is overwritten.
    entry->CooldownStartTime =
        DateTimeHelper::ToDefaultString(startTime.value_or(engine::DateTime::UtcNow()));
    SavePlayerData().Forget();
}

void DataManager::ActivePackStarter() {
    // The entry itself marks the starter pack as begun: SetPackCooldownStartTime creates it, so a
    // second call leaves the running cooldown alone.
    if (!PlayerData || GetPackAppearanceDataInfo(IAPCategory::StarterPack)) return;
    SetPackCooldownStartTime(IAPCategory::StarterPack);
}

}  // namespace game
