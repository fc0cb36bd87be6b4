/*
 * Brings a loaded player record into a usable state: the hero mastery list, the player stats and
 * the login day. The methods without a record parameter work on the shared DataManager::PlayerData
 * and do nothing while it is absent. Repairs that need config are skipped when it is not loaded.
 */
#include <vector>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "data/records/player_default_config.h"

namespace game {

void DataManager::NormalizeHeroMasteryData() {
    if (PlayerData) NormalizeHeroMasteryData(*PlayerData);
}

void DataManager::NormalizeHeroMasteryData(game::PlayerData& record) {
    auto& list = record.HeroMasteryDataList;
    if (!list) list.emplace();
    auto holder = ConfigHolder::Instance();
    // Without the hero database no entry can be judged, so the list stays as it is, apart from
    // being created when absent.
    if (!holder || !holder->HeroDatabase) return;
    const HeroDatabaseSO& heroes = *holder->HeroDatabase;

    std::vector<Nested<HeroMasteryData>> kept;
    for (const auto& entry : *list) {
        // Drops absent entries, ids below 1 and heroes the database does not know.
        if (!entry || entry->HeroID < 1 || !heroes.GetHeroConfig(entry->HeroID)) continue;
        int32_t level = std::max(1, entry->LevelMastery);
        auto same =
            std::find_if(kept.begin(), kept.end(), [&](auto& k) { return k->HeroID == entry->HeroID; });
        // Duplicates merge into the first one kept, with the higher level: hero 2 at levels 3 and
        // 5 ends as one entry at 5. Levels below 1 were already raised to 1.
        if (same != kept.end()) {
            (*same)->LevelMastery = std::max((*same)->LevelMastery, level);
            continue;
        }
        kept.push_back(HeroMasteryData{entry->HeroID, level});
    }
    list = std::move(kept);
    // The selected hero is left alone unless the list came out empty; then it is set to the hero
    // added below, so selection and mastery agree.
    if (!list->empty()) return;
    const HeroConfig* hero = heroes.TryGetPlayableHero(record.SelectedHeroId);
    if (!hero) hero = heroes.GetDefaultPlayableHero();
    if (!hero) return;
    list->push_back(HeroMasteryData{hero->HeroID(), 1});
    record.SelectedHeroId = hero->HeroID();
}

void DataManager::EnsurePlayerStatsInitialized() {
    if (!PlayerData) return;
    const auto& rebuild = DataManagerLinks::Get().RebuildSelectedHeroStats;
    // A rebuild that answers true has settled the stats; the defaults below would overwrite them.
    if (rebuild && rebuild()) return;
    auto holder = ConfigHolder::Instance();
    if (!holder || !holder->PlayerDefaultConfig) return;
    const PlayerDefaultConfigSO& config = *holder->PlayerDefaultConfig;
    if (!PlayerData->PlayerStats) PlayerData->PlayerStats.emplace();
    game::PlayerStats& stats = *PlayerData->PlayerStats;
    stats.Health = config.Health;
    config.ApplyCombatStats(stats);
}

void DataManager::ValidateLastLogin() {
    if (!PlayerData) return;
    engine::DateTime last = DateTimeHelper::ToDefaultDateTime(PlayerData->LastLoginTimeString.value_or(""));
    engine::DateTime now = engine::DateTime::UtcNow();
    // Compares UTC calendar days, not elapsed hours: 23:59 and 00:01 count as two days.
    if (last.Year() == now.Year() && last.Month() == now.Month() && last.Day() == now.Day()) return;
    PlayerData->LastLoginTimeString = DateTimeHelper::ToDefaultString(now);
    // A stored time in the future (the clock was set back) resets the login time without counting a day.
    if (now >= last) PlayerData->DayPlayCount += 1;
}

}  // namespace game
