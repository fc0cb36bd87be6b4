/*
 * Builds the record of a brand-new player in memory and returns it by value, or nullopt when a
 * step throws. Combat stats come from the player default config when it is loaded and from
 * built-in numbers otherwise.
 */
#include <exception>

#include "config/config_holder.h"
#include "config/game_config.h"
#include "config/remote_data/remote_config_datas.h"
#include "core/time/date_time_helper.h"
#include "data/local_database_manager.h"
#include "data/records/player_default_config.h"
#include "engine/platform/guid.h"
#include "engine/platform/log.h"

namespace game {
namespace {

constexpr int kStartingGold = 50;

void SetStartingCombatStats(game::PlayerStats& stats) {
    auto holder = ConfigHolder::Instance();
    if (holder && holder->PlayerDefaultConfig) {
        holder->PlayerDefaultConfig->ApplyCombatStats(stats);
        return;
    }
    // Fallback for a missing config holder or default config, so an account can still be made
    // without them.
    stats.RatePunch = 1;
    stats.DamagePunch = 2;
    stats.RangePunch = 1.5f;
    stats.CriticalChange = 0.05f;
    stats.CriticalDamage = 1.5f;
    stats.KnockBack = 0.5f;
    stats.LifeSteal = 0;
}

}  // namespace

std::optional<PlayerData> LocalDatabaseManager::CreateNewAcc() {
    try {
        PlayerData record;
        record.DeviceId = GameConfig::DeviceId();
        // One timestamp serves as both creation and last login, so ValidateLastLogin counts no
        // extra day while it is still the same UTC day.
        std::string now = DateTimeHelper::ToDefaultString(engine::DateTime::UtcNow());
        record.CreateTimeString = now;
        // The prefix and the first five characters of a new GUID make eight characters, too few to
        // guarantee a unique name.
        record.NickName = "KW_" + engine::Guid::NewGuid(engine::Random::Shared()).ToString().substr(0, 5);
        record.LevelDisplay = 1;
        record.LevelProgress = 1;
        record.AvatarId = 1;
        record.SelectedHeroId = RemoteConfigDatas::GetHeroIDStart();
        record.LastLoginTimeString = now;
        record.PlayerStats = game::PlayerStats{};
        record.PlayerUpgradeStats = game::PlayerUpgradeStats{};
        record.GameResources = game::GameResources{};
        // The resources must be assigned first, since this dereferences them; the same holds for
        // PlayerStats below.
        record.GameResources->ChangeResource(ResourceTypes::Gold, kStartingGold);
        SetStartingCombatStats(*record.PlayerStats);
        return record;
    } catch (const std::exception& error) {
        engine::Log::Error("Creating a new account failed: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace game
