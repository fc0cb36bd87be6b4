#include "config/remote_data/remote_config_resolver.h"

#include <algorithm>
#include <map>
#include <set>

#include "config/remote_data/remote_data_mapper.h"
#include "config/remote_data/remote_data_store.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

using namespace RemoteData;

// A cached copy is reused while its record is equal to the stored one and it was built on the same
// built-in object.
struct StageClone {
    StageConfigDto Dto;
    std::shared_ptr<StageConfigSO> BuiltIn;
    std::shared_ptr<StageConfigSO> So;
};

struct EnemyClone {
    EnemyStatsDto Dto;
    std::shared_ptr<EnemyConfigs> BuiltIn;
    std::shared_ptr<EnemyConfigs> So;
    int EnemyRevision = -1;  // the store's enemy revision at the last check of Dto
};

struct ResolverState {
    std::shared_ptr<StageDatabaseSO> resolvedStageDatabase;
    std::shared_ptr<StageDatabaseSO> resolvedStageSource;
    int resolvedStageRevision = -1;
    std::map<int32_t, StageClone> stageClones;
    std::shared_ptr<UserSegmentConfigSO> resolvedSegmentConfig;
    std::shared_ptr<UserSegmentConfigSO> resolvedSegmentSource;
    int resolvedSegmentRevision = -1;
    std::map<int32_t, EnemyClone> enemyClones;
};

ResolverState& State() {
    static ResolverState state;
    return state;
}

const engine::StaticResetRegistration kRemoteConfigResolverReset{"RemoteConfigResolver",
                                                                 &RemoteConfigResolver::ResetOnPlay};

std::shared_ptr<StageDatabaseSO> BuildStageDatabase(const std::shared_ptr<StageDatabaseSO>& builtIn) {
    auto database = std::make_shared<StageDatabaseSO>(*builtIn);
    database->name = builtIn->name + "(Remote)";
    if (const auto constants = RemoteDataStore::GetStageDb())
        RemoteDataMapper::ApplyStageDatabase(*database, *constants);

    std::map<int32_t, StageConfigDto> downloaded;
    for (const int32_t id : RemoteDataStore::StageIdsSnapshot())
        if (auto stage = RemoteDataStore::GetStage(id)) downloaded.emplace(id, std::move(*stage));

    std::vector<std::shared_ptr<StageConfigSO>> stages;
    stages.reserve(builtIn->Stages.size());
    std::set<int32_t> replaced;
    for (const auto& stage : builtIn->Stages) {
        if (!stage) continue;
        const auto found = downloaded.find(stage->StageID);
        if (found == downloaded.end()) {
            stages.push_back(stage);
            continue;
        }
        stages.push_back(RemoteConfigResolver::GetStageClone(found->second, stage));
        replaced.insert(stage->StageID);
    }
    for (const auto& [id, dto] : downloaded)
        if (!replaced.contains(id)) stages.push_back(RemoteConfigResolver::GetStageClone(dto, nullptr));

    database->Stages = std::move(stages);
    database->Initialize();
    return database;
}

}  // namespace

std::shared_ptr<StageDatabaseSO> RemoteConfigResolver::ResolveStageDatabase(
    const std::shared_ptr<StageDatabaseSO>& builtIn) {
    if (!builtIn) return nullptr;
    if (!RemoteDataStore::HasStageData()) return builtIn;
    ResolverState& state = State();
    const int revision = RemoteDataStore::StageRevision();
    if (state.resolvedStageDatabase && state.resolvedStageSource == builtIn &&
        state.resolvedStageRevision == revision)
        return state.resolvedStageDatabase;
    state.resolvedStageDatabase = BuildStageDatabase(builtIn);
    state.resolvedStageSource = builtIn;
    // Reading the store may drop an undecodable file, which raises the revision once more.
    state.resolvedStageRevision = RemoteDataStore::StageRevision();
    return state.resolvedStageDatabase;
}

std::shared_ptr<StageConfigSO> RemoteConfigResolver::GetStageClone(
    const StageConfigDto& dto, const std::shared_ptr<StageConfigSO>& builtIn) {
    auto& clones = State().stageClones;
    if (const auto found = clones.find(dto.StageID); found != clones.end()) {
        const StageClone& clone = found->second;
        if (clone.So && clone.BuiltIn == builtIn && clone.Dto == dto) return clone.So;
    }
    auto stage = RemoteDataMapper::BuildStage(dto, builtIn.get());
    clones.insert_or_assign(dto.StageID, StageClone{dto, builtIn, stage});
    return stage;
}

int RemoteConfigResolver::StageCount(const StageDatabaseSO* builtIn) {
    const int builtInCount = builtIn ? static_cast<int>(builtIn->Stages.size()) : 0;
    return std::max(builtInCount, RemoteDataStore::MaxStageId());
}

std::shared_ptr<UserSegmentConfigSO> RemoteConfigResolver::ResolveSegment(
    const std::shared_ptr<UserSegmentConfigSO>& builtIn) {
    const auto record = RemoteDataStore::GetSegments();
    if (!record) return builtIn;
    ResolverState& state = State();
    const int revision = RemoteDataStore::SegmentRevision();
    if (state.resolvedSegmentConfig && state.resolvedSegmentSource == builtIn &&
        state.resolvedSegmentRevision == revision)
        return state.resolvedSegmentConfig;
    state.resolvedSegmentConfig = RemoteDataMapper::BuildSegment(*record, builtIn.get());
    state.resolvedSegmentSource = builtIn;
    state.resolvedSegmentRevision = revision;
    return state.resolvedSegmentConfig;
}

std::shared_ptr<EnemyConfigs> RemoteConfigResolver::ResolveEnemy(
    int32_t id, const std::shared_ptr<EnemyConfigs>& builtIn) {
    if (!builtIn) return nullptr;
    auto& clones = State().enemyClones;
    const int revision = RemoteDataStore::EnemyRevision();
    const auto found = clones.find(id);
    const bool cached = found != clones.end() && found->second.So && found->second.BuiltIn == builtIn;
    if (cached && found->second.EnemyRevision == revision) return found->second.So;

    const auto record = RemoteDataStore::GetEnemy(id);
    if (!record) return builtIn;
    if (cached && found->second.Dto == *record) {
        found->second.EnemyRevision = RemoteDataStore::EnemyRevision();
        return found->second.So;
    }
    auto enemy = RemoteDataMapper::BuildEnemy(*record, *builtIn);
    clones.insert_or_assign(id, EnemyClone{*record, builtIn, enemy, RemoteDataStore::EnemyRevision()});
    return enemy;
}

void RemoteConfigResolver::ResetOnPlay() {
    State() = ResolverState{};
}

}  // namespace game
