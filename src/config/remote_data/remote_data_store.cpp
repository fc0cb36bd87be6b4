#include "config/remote_data/remote_data_store.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "config/remote_data/app_identity.h"
#include "config/remote_data/remote_data_files.h"
#include "config/remote_data/remote_install_steps.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

using namespace RemoteData;
using engine::PersistentFiles;
using engine::PlayerPrefs;

struct StoreState {
    bool initialized = false;
    std::filesystem::path folder;
    std::set<std::string, std::less<>> fileNames;
    std::set<int32_t> stageIds;
    std::map<int32_t, StageConfigDto> stageCache;
    std::optional<StageDatabaseDto> stageDb;
    bool stageDbLoaded = false;
    std::optional<SegmentConfigDto> segments;
    bool segmentsLoaded = false;
    std::map<int32_t, EnemyStatsDto> enemyCache;
    bool enemiesLoaded = false;
    int stageRevision = 0;
    int segmentRevision = 0;
    int enemyRevision = 0;
};

StoreState& State() {
    static StoreState state;
    return state;
}

const engine::StaticResetRegistration kReset{"RemoteDataStore", &RemoteDataStore::ResetOnPlay};

std::filesystem::path PathOf(std::string_view fileName) {
    return State().folder / std::string(fileName);
}

void DeleteAllFiles() {
    for (const char* pattern : {"Remote_*.bytes", "Remote_*.bytes.tmp"})
        for (const auto& path : PersistentFiles::ListFiles(State().folder, pattern))
            PersistentFiles::Delete(path);
    PersistentFiles::Delete(PathOf(RemoteDataStore::InstallMarkerFile));
}

std::filesystem::path StagedPathOf(std::string_view fileName) {
    auto path = PathOf(fileName);
    path += ".tmp";
    return path;
}

// Names listed by the marker that are data file names; nothing when there is no marker.
std::vector<std::string> MarkedNames() {
    std::vector<std::string> names;
    const auto text = PersistentFiles::ReadText(PathOf(RemoteDataStore::InstallMarkerFile));
    if (!text) return names;
    size_t start = 0;
    while (start < text->size()) {
        const size_t end = std::min(text->find('\n', start), text->size());
        std::string name = text->substr(start, end - start);
        if (RemoteDataFiles::KindOf(name) != RemoteDataKind::Unknown) names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

// Renames every staged file of the marked set over its name, then removes the marker. Answers false when a
// rename failed: the marker then stays, and the next start tries again.
bool CompleteMarkedSet(const std::vector<std::string>& names) {
    bool complete = true;
    for (const std::string& name : names) {
        const auto staged = StagedPathOf(name);
        if (PersistentFiles::Exists(staged) && !PersistentFiles::Move(staged, PathOf(name), true))
            complete = false;
    }
    return complete && PersistentFiles::Delete(PathOf(RemoteDataStore::InstallMarkerFile));
}

// A set whose marker was written is completed; staged files without a marker are from a set that never
// reached its marker (or from an interrupted single write) and go.
void RecoverUnfinishedInstall() {
    if (PersistentFiles::Exists(PathOf(RemoteDataStore::InstallMarkerFile))) {
        const std::vector<std::string> names = MarkedNames();
        engine::Log::Warning("Remote data: completing an install interrupted after its marker ({} file(s))",
                             names.size());
        if (!CompleteMarkedSet(names)) return;
    }
    for (const auto& path : PersistentFiles::ListFiles(State().folder, "Remote_*.bytes.tmp"))
        PersistentFiles::Delete(path);
}

std::string ToText(const CommittedFiles& files) {
    return nlohmann::json{{"installed", files.installed}, {"rejected", files.rejected}}.dump();
}

void ClearMemory() {
    StoreState& state = State();
    state.fileNames.clear();
    state.stageIds.clear();
    state.stageCache.clear();
    state.enemyCache.clear();
    state.stageDb.reset();
    state.segments.reset();
    state.stageDbLoaded = state.segmentsLoaded = state.enemiesLoaded = false;
}

void StoreInstalledVersion(int masterVersion, int maxStageId, const CommittedFiles& files = {}) {
    PlayerPrefs::SetInt(RemoteDataStore::MasterVersionKey, masterVersion);
    PlayerPrefs::SetInt(RemoteDataStore::MaxStageIdKey, maxStageId);
    PlayerPrefs::SetString(RemoteDataStore::CommittedFilesKey, ToText(files));
}

void Index(const std::string& fileName) {
    StoreState& state = State();
    if (RemoteDataFiles::KindOf(fileName) == RemoteDataKind::Unknown) return;
    state.fileNames.insert(fileName);
    if (int32_t stageId = 0; RemoteDataFiles::TryGetStageId(fileName, stageId))
        state.stageIds.insert(stageId);
}

void Unindex(std::string_view fileName) {
    StoreState& state = State();
    if (const auto found = state.fileNames.find(fileName); found != state.fileNames.end())
        state.fileNames.erase(found);
    if (int32_t stageId = 0; RemoteDataFiles::TryGetStageId(fileName, stageId)) state.stageIds.erase(stageId);
}

void EnsureInit() {
    StoreState& state = State();
    if (state.initialized) return;
    state.initialized = true;
    state.folder = PersistentFiles::Root();
    const std::string appVersion = AppIdentity::Version();
    if (PlayerPrefs::GetString(RemoteDataStore::BundleVersionKey) != appVersion) {
        DeleteAllFiles();
        StoreInstalledVersion(0, 0);
        PlayerPrefs::SetString(RemoteDataStore::BundleVersionKey, appVersion);
        PlayerPrefs::Save();
    }
    RecoverUnfinishedInstall();
    state.fileNames.clear();
    state.stageIds.clear();
    for (const auto& path : PersistentFiles::ListFiles(state.folder, "Remote_*.bytes"))
        Index(path.filename().string());
}

void Invalidate(std::string_view fileName) {
    StoreState& state = State();
    switch (RemoteDataFiles::KindOf(fileName)) {
        case RemoteDataKind::Stage: {
            int32_t stageId = 0;
            RemoteDataFiles::TryGetStageId(fileName, stageId);
            state.stageCache.erase(stageId);
            ++state.stageRevision;
            break;
        }
        case RemoteDataKind::StageDb:
            state.stageDb.reset();
            state.stageDbLoaded = false;
            ++state.stageRevision;
            break;
        case RemoteDataKind::Segment:
            state.segments.reset();
            state.segmentsLoaded = false;
            ++state.segmentRevision;
            break;
        case RemoteDataKind::Enemy:
            state.enemyCache.clear();
            state.enemiesLoaded = false;
            ++state.enemyRevision;
            break;
        case RemoteDataKind::Unknown:
            break;
    }
}

// Looked up at most once until the file changes; a file that does not decode is rejected.
template <typename T, typename DecodeFn>
std::optional<T> LoadOnce(std::optional<T>& cached, bool& loaded, const char* fileName, DecodeFn decode) {
    EnsureInit();
    if (loaded) return cached;
    loaded = true;
    if (!State().fileNames.contains(std::string_view(fileName))) return std::nullopt;
    std::optional<std::string> error;
    const auto bytes = RemoteDataStore::ReadRaw(fileName);
    cached = bytes ? decode(*bytes, error) : std::nullopt;
    if (!cached) RemoteDataStore::Reject(fileName, error.value_or("file is missing"));
    return cached;
}

}  // namespace

int RemoteDataStore::MasterVersion() {
    EnsureInit();
    return PlayerPrefs::GetInt(MasterVersionKey);
}

int RemoteDataStore::MaxStageId() {
    EnsureInit();
    return PlayerPrefs::GetInt(MaxStageIdKey);
}

bool RemoteDataStore::HasStageData() {
    EnsureInit();
    return !State().stageIds.empty() ||
           State().fileNames.contains(std::string_view(RemoteDataFiles::StageDbFile));
}

bool RemoteDataStore::Has(std::string_view fileName) {
    EnsureInit();
    return State().fileNames.contains(fileName);
}

std::vector<std::string> RemoteDataStore::LocalFileNames() {
    EnsureInit();
    return {State().fileNames.begin(), State().fileNames.end()};
}

std::vector<int32_t> RemoteDataStore::StageIdsSnapshot() {
    EnsureInit();
    return {State().stageIds.begin(), State().stageIds.end()};
}

std::optional<StageConfigDto> RemoteDataStore::GetStage(int32_t stageId) {
    EnsureInit();
    StoreState& state = State();
    if (const auto found = state.stageCache.find(stageId); found != state.stageCache.end())
        return found->second;
    if (!state.stageIds.contains(stageId)) return std::nullopt;
    const std::string fileName = RemoteDataFiles::StageFile(stageId);
    const auto bytes = ReadRaw(fileName);
    std::optional<std::string> error;
    auto stage = bytes ? RemoteDataFiles::DecodeStage(stageId, *bytes, false, error) : std::nullopt;
    if (!stage) {
        Reject(fileName, error.value_or("file is missing"));
        return std::nullopt;
    }
    state.stageCache.emplace(stageId, *stage);
    return stage;
}

std::optional<StageDatabaseDto> RemoteDataStore::GetStageDb() {
    StoreState& state = State();
    return LoadOnce(state.stageDb, state.stageDbLoaded, RemoteDataFiles::StageDbFile,
                    RemoteDataFiles::DecodeStageDb);
}

std::optional<SegmentConfigDto> RemoteDataStore::GetSegments() {
    StoreState& state = State();
    return LoadOnce(state.segments, state.segmentsLoaded, RemoteDataFiles::SegmentFile,
                    RemoteDataFiles::DecodeSegments);
}

std::optional<EnemyStatsDto> RemoteDataStore::GetEnemy(int32_t enemyId) {
    EnsureInit();
    StoreState& state = State();
    if (!state.enemiesLoaded) {
        state.enemiesLoaded = true;
        state.enemyCache.clear();
        if (state.fileNames.contains(std::string_view(RemoteDataFiles::EnemyFile))) {
            const auto bytes = ReadRaw(RemoteDataFiles::EnemyFile);
            std::optional<std::string> error;
            const auto file = bytes ? RemoteDataFiles::DecodeEnemies(*bytes, error) : std::nullopt;
            if (file) {
                for (const auto& entry : *file->Enemies)
                    if (entry) state.enemyCache.insert_or_assign(entry->ID, *entry);
            } else {
                Reject(RemoteDataFiles::EnemyFile, error.value_or("file is missing"));
            }
        }
    }
    if (const auto found = state.enemyCache.find(enemyId); found != state.enemyCache.end())
        return found->second;
    return std::nullopt;
}

int RemoteDataStore::StageRevision() {
    return State().stageRevision;
}

int RemoteDataStore::SegmentRevision() {
    return State().segmentRevision;
}

int RemoteDataStore::EnemyRevision() {
    return State().enemyRevision;
}

void RemoteDataStore::Write(std::string_view fileName, std::span<const uint8_t> bytes) {
    if (RemoteDataFiles::KindOf(fileName) == RemoteDataKind::Unknown)
        throw std::invalid_argument("not a remote data file name: " + std::string(fileName));
    EnsureInit();
    if (!PersistentFiles::WriteAtomic(PathOf(fileName), bytes))
        throw std::runtime_error("cannot write remote data file " + std::string(fileName));
    Index(std::string(fileName));
    Invalidate(fileName);
}

void RemoteDataStore::WriteSet(const std::vector<StagedFile>& files) {
    EnsureInit();
    for (const StagedFile& file : files)
        if (RemoteDataFiles::KindOf(file.name) == RemoteDataKind::Unknown)
            throw std::invalid_argument("not a remote data file name: " + file.name);
    std::string marker;
    const auto dropStaged = [&files] {
        for (const StagedFile& file : files) PersistentFiles::Delete(StagedPathOf(file.name));
    };
    for (const StagedFile& file : files) {
        InstallStepHook()(InstallStep::Staging);
        if (!PersistentFiles::WriteBytes(StagedPathOf(file.name), file.bytes)) {
            dropStaged();
            throw std::runtime_error("cannot write remote data file " + file.name);
        }
        marker += file.name + "\n";
    }
    InstallStepHook()(InstallStep::Marking);
    if (!PersistentFiles::WriteTextAtomic(PathOf(InstallMarkerFile), marker)) {
        dropStaged();
        throw std::runtime_error("cannot write the install marker");
    }
    for (const StagedFile& file : files) {
        InstallStepHook()(InstallStep::Renaming);
        if (!PersistentFiles::Move(StagedPathOf(file.name), PathOf(file.name), true))
            throw std::runtime_error("cannot install remote data file " + file.name +
                                     "; the next start completes it");
        Index(file.name);
        Invalidate(file.name);
    }
    InstallStepHook()(InstallStep::Unmarking);
    PersistentFiles::Delete(PathOf(InstallMarkerFile));
}

void RemoteDataStore::Delete(std::string_view fileName) {
    EnsureInit();
    if (RemoteDataFiles::KindOf(fileName) == RemoteDataKind::Unknown) return;
    PersistentFiles::Delete(PathOf(fileName));
    Unindex(fileName);
    Invalidate(fileName);
}

void RemoteDataStore::Reject(std::string_view fileName, std::string_view reason) {
    engine::Log::Warning("{} rejected, the built-in data stands in: {}", fileName, reason);
    Delete(fileName);
}

void RemoteDataStore::CommitVersion(int masterVersion, int maxStageId, const CommittedFiles& files) {
    EnsureInit();
    StoreInstalledVersion(masterVersion, maxStageId < 0 ? 0 : maxStageId, files);
    PlayerPrefs::Save();
}

CommittedFiles RemoteDataStore::Committed() {
    EnsureInit();
    const std::string text = PlayerPrefs::GetString(CommittedFilesKey);
    CommittedFiles files;
    if (text.empty()) return files;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        json.at("installed").get_to(files.installed);
        json.at("rejected").get_to(files.rejected);
    } catch (const std::exception& failure) {
        engine::Log::Warning("{}: unreadable record, treated as empty: {}", CommittedFilesKey,
                             failure.what());
        return {};
    }
    return files;
}

void RemoteDataStore::WipeAll() {
    EnsureInit();
    DeleteAllFiles();
    StoreInstalledVersion(0, 0);
    PlayerPrefs::Save();
    ClearMemory();
    StoreState& state = State();
    ++state.stageRevision;
    ++state.segmentRevision;
    ++state.enemyRevision;
}

std::optional<std::vector<uint8_t>> RemoteDataStore::ReadRaw(std::string_view fileName) {
    const StoreState& state = State();
    if (!state.initialized || state.folder.empty()) return std::nullopt;
    if (RemoteDataFiles::KindOf(fileName) == RemoteDataKind::Unknown) return std::nullopt;
    const auto path = PathOf(fileName);
    if (!PersistentFiles::Exists(path)) return std::nullopt;
    return PersistentFiles::ReadBytes(path);
}

void RemoteDataStore::ResetOnPlay() {
    StoreState& state = State();
    state.initialized = false;
    state.folder.clear();
    ClearMemory();
    state.stageRevision = state.segmentRevision = state.enemyRevision = 0;
}

}  // namespace game
