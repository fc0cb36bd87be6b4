#include "config/config_holder.h"

#include "config/economy_database.h"
#include "config/enemy_config.h"
#include "config/equipment_database.h"
#include "config/equipment_rarity_config_so.h"
#include "config/equipment_set_config_so.h"
#include "config/remote_data/remote_config_resolver.h"
#include "config/stage_database.h"

namespace game {
namespace {

ConfigHolder::SegmentTracker& Tracker() {
    static ConfigHolder::SegmentTracker tracker;
    return tracker;
}

ConfigHolder::PlayerDataSource& PlayerDataSourceSlot() {
    static ConfigHolder::PlayerDataSource source;
    return source;
}

ConfigHolder::ContentRepairs& ContentRepairsSlot() {
    static ConfigHolder::ContentRepairs repairs;
    return repairs;
}

}  // namespace

void ConfigHolder::SetSegmentTracker(SegmentTracker tracker) {
    Tracker() = std::move(tracker);
}

void ConfigHolder::SetPlayerDataSource(PlayerDataSource source) {
    PlayerDataSourceSlot() = std::move(source);
}

void ConfigHolder::SetContentRepairs(ContentRepairs repairs) {
    ContentRepairsSlot() = std::move(repairs);
}

void ConfigHolder::Awake() {
    MonoSingleton::Awake();
    if (IsInstance()) InitializeDictionaries();
}

std::shared_ptr<StageDatabaseSO> ConfigHolder::ActiveStageDatabase() const {
    return RemoteConfigResolver::ResolveStageDatabase(StageDatabase);
}

int ConfigHolder::StageCount() const {
    return RemoteConfigResolver::StageCount(StageDatabase.get());
}

std::shared_ptr<StageConfigSO> ConfigHolder::GetStageConfig(int32_t id) const {
    const auto database = ActiveStageDatabase();
    return database ? database->GetStageConfig(id) : nullptr;
}

std::shared_ptr<EnemyConfigs> ConfigHolder::GetEnemyConfig(int32_t id) const {
    if (!EnemyDatabase) return nullptr;
    return RemoteConfigResolver::ResolveEnemy(id, EnemyDatabase->GetEnemyConfig(id));
}

std::optional<std::string> ConfigHolder::GetEnemyPrefab(int32_t id) const {
    return EnemyDatabase ? EnemyDatabase->GetEnemyPrefab(id) : std::nullopt;
}

std::shared_ptr<UserSegmentConfigSO> ConfigHolder::ActiveUserSegmentConfig() const {
    return RemoteConfigResolver::ResolveSegment(UserSegmentConfig);
}

const UserSegmentData* ConfigHolder::ActiveUserSegment() const {
    return activeSegmentRule_ && activeSegmentRule_->Data ? &*activeSegmentRule_->Data : nullptr;
}

std::optional<std::string> ConfigHolder::ActiveUserSegmentName() const {
    if (!activeSegmentRule_) return std::nullopt;
    return activeSegmentRule_->SegmentName;
}

void ConfigHolder::RefreshUserSegment() {
    const auto segments = ActiveUserSegmentConfig();
    const PlayerData* playerData = PlayerDataSourceSlot() ? PlayerDataSourceSlot()() : nullptr;
    const UserSegmentRule* rule = segments ? segments->Resolve(playerData) : nullptr;
    activeSegmentRule_ = rule ? std::optional<UserSegmentRule>(*rule) : std::nullopt;
    if (Tracker()) Tracker()(ActiveUserSegmentName());
}

void ConfigHolder::InitializeDictionaries() {
    if (EnemyDatabase) EnemyDatabase->Initialize();
    if (StageDatabase) StageDatabase->Initialize();
    RefreshUserSegment();
    if (EconomyDatabase) EconomyDatabase->Initialize();
    if (EquipmentDatabase) EquipmentDatabase->Initialize();
    if (EquipmentRarityConfig) EquipmentRarityConfig->Initialize();
    if (EquipmentSetConfig) EquipmentSetConfig->Initialize();
    // After every lookup is built: the repairs read the active stage database and the milestones.
    if (ContentRepairsSlot()) ContentRepairsSlot()();
}

}  // namespace game
