// Sections:
// - state and paths: StoreState, PathOf, StagedPathOf
// - files an install or an earlier build left: DeleteLeftovers, DeleteAllFiles, CompleteLegacyMarker,
//   LegacyVersion
// - the version record: WriteRecord, StoreRecord, CompleteRecord, LoadInstalledVersion,
//   RecoverUnfinishedInstall
// - the index and the start: Index, Unindex, EnsureInit, Invalidate, LoadOnce
// - queries: MasterVersion .. EnemyRevision
// - changes: Write, Delete, Reject, Stage, DiscardStaged, CommitVersion, RememberRejected, WipeAll
#include "config/remote_data/remote_data_store.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "config/remote_data/app_identity.h"
#include "config/remote_data/remote_data_files.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

using namespace RemoteData;
using engine::PersistentFiles;
using engine::PlayerPrefs;

// What the store knows in memory; the files on the disk are the lasting copy. EnsureInit fills the
// folder, the installed record and the index, while the caches fill on first query.
struct StoreState {
    bool initialized = false;
    std::filesystem::path folder;
    // The record last loaded or stored. It may still name staged or removed files when an install
    // could not be completed.
    VersionRecord installed;
    // Names given to Stage since the last commit or discard. less<> lets the sets be searched with
    // a string_view without building a string.
    std::set<std::string, std::less<>> staged;
    std::set<std::string, std::less<>> fileNames;
    // Follows fileNames: Index and Unindex change both, so a stage query needs no disk access to
    // learn that a stage is absent.
    std::set<int32_t> stageIds;
    std::map<int32_t, StageConfigDto> stageCache;
    std::optional<StageDatabaseDto> stageDb;
    // Tells "looked up and found nothing" from "not looked up yet"; the empty optional alone
    // can't.
    bool stageDbLoaded = false;
    std::optional<SegmentConfigDto> segments;
    bool segmentsLoaded = false;
    std::map<int32_t, EnemyStatsDto> enemyCache;
    bool enemiesLoaded = false;
    // Counters that go up when data of their kind changes. A caller that keeps the last number it
    // saw can tell that its own copy is stale.
    int stageRevision = 0;
    int segmentRevision = 0;
    int enemyRevision = 0;
};

// Built on first use, so code that runs during static initialisation, such as the registration
// below, can't meet an unbuilt state.
StoreState& State() {
    static StoreState state;
    return state;
}

const engine::StaticResetRegistration kRemoteDataStoreReset{"RemoteDataStore", &RemoteDataStore::ResetOnPlay};

std::filesystem::path PathOf(std::string_view fileName) {
    return State().folder / std::string(fileName);
}

// += appends to the name, where / would add a folder: "x.bytes" becomes "x.bytes.tmp" beside its
// target. The ending also keeps staged files out of the "Remote_*.bytes" listing that fills the
// index.
std::filesystem::path StagedPathOf(std::string_view fileName) {
    auto path = PathOf(fileName);
    path += ".tmp";
    return path;
}

// Staged files, half-written records and markers: whatever an install left that no version names.
void DeleteLeftovers() {
    for (const auto& path : PersistentFiles::ListFiles(State().folder, "Remote_*.tmp"))
        PersistentFiles::Delete(path);
}

// Does not save the preferences; the caller must call PlayerPrefs::Save afterwards.
void ForgetLegacyVersion() {
    for (const char* key : {RemoteDataStore::MasterVersionKey, RemoteDataStore::MaxStageIdKey,
                            RemoteDataStore::CommittedFilesKey})
        PlayerPrefs::DeleteKey(key);
}

// Leaves the index and the caches alone. EnsureInit rebuilds the index after it and WipeAll clears
// the memory; a new caller must do one or the other.
void DeleteAllFiles() {
    for (const auto& path : PersistentFiles::ListFiles(State().folder, "Remote_*.bytes"))
        PersistentFiles::Delete(path);
    DeleteLeftovers();
    PersistentFiles::Delete(PathOf(RemoteDataStore::InstallMarkerFile));
    PersistentFiles::Delete(PathOf(RemoteDataStore::VersionFile));
    State().installed = {};
    State().staged.clear();
}

// An earlier build's marker lists the core files it was renaming: those renames are completed. False when
// one failed: the marker and the staged files then stay for the next start.
bool CompleteLegacyMarker() {
    if (!PersistentFiles::Exists(PathOf(RemoteDataStore::InstallMarkerFile))) return true;
    const auto text = PersistentFiles::ReadText(PathOf(RemoteDataStore::InstallMarkerFile));
    if (!text) return false;
    engine::Log::Warning("Remote data: completing an install an earlier build left unfinished");
    bool complete = true;
    size_t start = 0;
    while (start < text->size()) {
        // Without a last newline find gives npos, which min turns into the text's size, so the
        // final name is read too. For "a\nb" the names end at 1 and 3, and start becomes 4, which
        // ends the loop.
        const size_t end = std::min(text->find('\n', start), text->size());
        const std::string name = text->substr(start, end - start);
        start = end + 1;
        if (RemoteDataFiles::KindOf(name) == RemoteDataKind::Unknown) continue;
        // A staged file that is gone was renamed in an earlier attempt and counts as done, so this
        // can run again after a stop at any point.
        if (PersistentFiles::Exists(StagedPathOf(name)) &&
            !PersistentFiles::Move(StagedPathOf(name), PathOf(name), true))
            complete = false;
    }
    // The marker goes only after every rename worked; && keeps it on the disk otherwise.
    return complete && PersistentFiles::Delete(PathOf(RemoteDataStore::InstallMarkerFile));
}

// Earlier builds kept the installed version in the preferences.
VersionRecord LegacyVersion() {
    VersionRecord record;
    // Negative stored numbers count as 0.
    record.masterVersion = std::max(0, PlayerPrefs::GetInt(RemoteDataStore::MasterVersionKey));
    record.maxStageId = std::max(0, PlayerPrefs::GetInt(RemoteDataStore::MaxStageIdKey));
    const std::string text = PlayerPrefs::GetString(RemoteDataStore::CommittedFilesKey);
    if (text.empty()) return record;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        json.at("installed").get_to(record.files.installed);
        json.at("rejected").get_to(record.files.rejected);
    } catch (const std::exception& failure) {
        engine::Log::Warning("{}: unreadable record, treated as empty: {}",
                             RemoteDataStore::CommittedFilesKey, failure.what());
        // Empties both lists: "installed" may already have been read when "rejected" fails. The
        // version numbers read above are kept.
        record.files = {};
    }
    return record;
}

// Changes the disk only. State().installed is the caller's to update, and only after this returned
// true.
bool WriteRecord(const VersionRecord& record) {
    return PersistentFiles::WriteTextAtomic(PathOf(RemoteDataStore::VersionFile), ToText(record));
}

// Writes the record that replaces the one in use; once it is there, the preferences earlier builds kept the
// version in have no say any more.
bool StoreRecord(const VersionRecord& record) {
    // The record reaches the disk before the memory and the preferences change. A stop in between
    // loses nothing, because LoadInstalledVersion prefers the record to the preferences.
    if (!WriteRecord(record)) return false;
    State().installed = record;
    // Once the old keys are gone, later stores skip the extra preferences save.
    if (PlayerPrefs::HasKey(RemoteDataStore::MasterVersionKey) ||
        PlayerPrefs::HasKey(RemoteDataStore::CommittedFilesKey)) {
        ForgetLegacyVersion();
        PlayerPrefs::Save();
    }
    return true;
}

// The steps a written record names: its staged files renamed in, its dropped files deleted, then the record
// written again without them. Each step may be repeated; false when one failed (the record keeps naming
// them, so the next start tries again).
bool CompleteRecord(VersionRecord& record) {
    bool complete = true;
    // A name whose staged file is missing was moved by an earlier run and is passed over, which is
    // what makes the repeat possible.
    for (const std::string& name : record.staged)
        if (PersistentFiles::Exists(StagedPathOf(name)) &&
            !PersistentFiles::Move(StagedPathOf(name), PathOf(name), true))
            complete = false;
    for (const std::string& name : record.removed)
        if (!PersistentFiles::Delete(PathOf(name))) complete = false;
    if (!complete) return false;
    // Works on a copy, so if the write fails the caller's record still lists the pending steps, as
    // the one on the disk does.
    VersionRecord done = record;
    done.staged.clear();
    done.removed.clear();
    if (!WriteRecord(done)) return false;
    record = std::move(done);
    return true;
}

// The installed version from its record, else from where earlier builds kept it. An unreadable record
// leaves no version whose files can be trusted: they go, and the built-in data stands in.
VersionRecord LoadInstalledVersion() {
    const auto path = PathOf(RemoteDataStore::VersionFile);
    // No record yet: either nothing was installed or an earlier build did it, and LegacyVersion
    // covers both.
    if (!PersistentFiles::Exists(path)) return LegacyVersion();
    const auto text = PersistentFiles::ReadText(path);
    try {
        if (text) return ParseVersionRecord(*text);
    } catch (const std::exception& failure) {
        engine::Log::Error(
            "Remote data: {} is unreadable ({}); downloaded data discarded, built-in data in use",
            RemoteDataStore::VersionFile, failure.what());
    }
    DeleteAllFiles();
    return {};
}

// Runs before the index is built. The order matters: both completions rename .tmp files into
// place, and DeleteLeftovers would destroy those files if it came first.
void RecoverUnfinishedInstall() {
    StoreState& state = State();
    if (!CompleteLegacyMarker()) return;
    state.installed = LoadInstalledVersion();
    if (!state.installed.staged.empty() || !state.installed.removed.empty()) {
        engine::Log::Warning("Remote data: completing the install of v{} ({} file(s))",
                             state.installed.masterVersion, state.installed.staged.size());
        // Returning here keeps the staged files the record still names; deleting them would make
        // the install impossible to finish.
        if (!CompleteRecord(state.installed)) return;
    }
    // Whatever is still staged now is named by no record, so its install stopped before the
    // commit.
    const auto leftovers = PersistentFiles::ListFiles(state.folder, "Remote_*.tmp");
    if (!leftovers.empty())
        engine::Log::Warning("Remote data: discarding {} file(s) of an install that was not committed",
                             leftovers.size());
    DeleteLeftovers();
}

// Leaves the revisions, the installed record and the staged names alone: WipeAll raises the
// revisions so that callers notice, while ResetOnPlay sets them to 0.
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

// Adding a name twice changes nothing. Names of unknown kind are left out, so a stray file
// matching the listing pattern is not served.
void Index(const std::string& fileName) {
    StoreState& state = State();
    if (RemoteDataFiles::KindOf(fileName) == RemoteDataKind::Unknown) return;
    state.fileNames.insert(fileName);
    if (int32_t stageId = 0; RemoteDataFiles::TryGetStageId(fileName, stageId))
        state.stageIds.insert(stageId);
}

// Erases through the iterator because the name is a view and the set holds strings.
void Unindex(std::string_view fileName) {
    StoreState& state = State();
    if (const auto found = state.fileNames.find(fileName); found != state.fileNames.end())
        state.fileNames.erase(found);
    if (int32_t stageId = 0; RemoteDataFiles::TryGetStageId(fileName, stageId)) state.stageIds.erase(stageId);
}

void EnsureInit() {
    StoreState& state = State();
    if (state.initialized) return;
    // Set before the work, so the start is run once until ResetOnPlay clears the flag.
    state.initialized = true;
    state.folder = PersistentFiles::Root();
    const std::string appVersion = AppIdentity::Version();
    // Data downloaded for one app version is not carried over to another. An empty stored version
    // takes the same path, but without the log line.
    if (const std::string bundle = PlayerPrefs::GetString(RemoteDataStore::BundleVersionKey);
        bundle != appVersion) {
        if (!bundle.empty())
            engine::Log::Info(
                "Remote data: app {} replaces {}; downloaded data discarded, built-in data in use",
                appVersion, bundle);
        DeleteAllFiles();
        ForgetLegacyVersion();
        // Stored after the deletion: if the app stops midway, the versions still differ and the
        // next start deletes again.
        PlayerPrefs::SetString(RemoteDataStore::BundleVersionKey, appVersion);
        PlayerPrefs::Save();
    }
    RecoverUnfinishedInstall();
    state.fileNames.clear();
    state.stageIds.clear();
    // Listed after the recovery, which may have renamed files in or deleted some.
    for (const auto& path : PersistentFiles::ListFiles(state.folder, "Remote_*.bytes"))
        Index(path.filename().string());
}

// Drops the cached copy of one file's data and raises the revision of its kind. It does not touch
// the index, so callers pair it with Index or Unindex.
void Invalidate(std::string_view fileName) {
    StoreState& state = State();
    switch (RemoteDataFiles::KindOf(fileName)) {
        case RemoteDataKind::Stage: {
            int32_t stageId = 0;
            RemoteDataFiles::TryGetStageId(fileName, stageId);
            // Only this stage is dropped; other cached stages stay valid.
            state.stageCache.erase(stageId);
            ++state.stageRevision;
            break;
        }
        case RemoteDataKind::StageDb:
            state.stageDb.reset();
            state.stageDbLoaded = false;
            // The stage database shares the stages' revision, so a change to either shows in
            // StageRevision.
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
    // A missing file is remembered as well, so later calls return the empty cache without
    // searching again.
    loaded = true;
    if (!State().fileNames.contains(std::string_view(fileName))) return std::nullopt;
    std::optional<std::string> error;
    const auto bytes = RemoteDataStore::ReadRaw(fileName);
    cached = bytes ? decode(*bytes, error) : std::nullopt;
    // Reject ends in Invalidate, which clears loaded and cached again. The name has left the index
    // by then, so the next call stops at the name check and does not decode or reject a second
    // time.
    if (!cached) RemoteDataStore::Reject(fileName, error.value_or("file is missing"));
    return cached;
}

}  // namespace

int RemoteDataStore::MasterVersion() {
    EnsureInit();
    return State().installed.masterVersion;
}

int RemoteDataStore::MaxStageId() {
    EnsureInit();
    return State().installed.maxStageId;
}

// Judged by file names alone: nothing is decoded, so a file counted here may still be rejected
// when it is first read.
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

// A copy in ascending order, so the caller may write or delete stages while walking it.
std::vector<int32_t> RemoteDataStore::StageIdsSnapshot() {
    EnsureInit();
    return {State().stageIds.begin(), State().stageIds.end()};
}

std::optional<StageConfigDto> RemoteDataStore::GetStage(int32_t stageId) {
    EnsureInit();
    StoreState& state = State();
    if (const auto found = state.stageCache.find(stageId); found != state.stageCache.end())
        return found->second;
    // Known from the index, without touching the disk. A stage rejected below has left the index,
    // so asking for it again ends here.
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
    // All enemies come from one file, so the first query decodes it and fills the cache for every
    // ID; later queries are map lookups until the file changes.
    if (!state.enemiesLoaded) {
        state.enemiesLoaded = true;
        state.enemyCache.clear();
        if (state.fileNames.contains(std::string_view(RemoteDataFiles::EnemyFile))) {
            const auto bytes = ReadRaw(RemoteDataFiles::EnemyFile);
            std::optional<std::string> error;
            const auto file = bytes ? RemoteDataFiles::DecodeEnemies(*bytes, error) : std::nullopt;
            if (file) {
                // Absent entries are skipped, and when two entries share an ID the later one wins.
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

// The revisions are read without starting the store, so polling them costs no disk access.
int RemoteDataStore::StageRevision() {
    return State().stageRevision;
}

int RemoteDataStore::SegmentRevision() {
    return State().segmentRevision;
}

int RemoteDataStore::EnemyRevision() {
    return State().enemyRevision;
}

// Replaces one file directly, outside any version: the installed record stays as it is. Throws on
// a name of unknown kind or a failed write.
void RemoteDataStore::Write(std::string_view fileName, std::span<const uint8_t> bytes) {
    if (RemoteDataFiles::KindOf(fileName) == RemoteDataKind::Unknown)
        throw std::invalid_argument("not a remote data file name: " + std::string(fileName));
    EnsureInit();
    if (!PersistentFiles::WriteAtomic(PathOf(fileName), bytes))
        throw std::runtime_error("cannot write remote data file " + std::string(fileName));
    // Reached only after the write worked, so a failure leaves the index and the caches as they
    // were.
    Index(std::string(fileName));
    Invalidate(fileName);
}

void RemoteDataStore::Delete(std::string_view fileName) {
    EnsureInit();
    // Checked before a path is built, so a name that is not a remote data file deletes nothing.
    if (RemoteDataFiles::KindOf(fileName) == RemoteDataKind::Unknown) return;
    PersistentFiles::Delete(PathOf(fileName));
    Unindex(fileName);
    Invalidate(fileName);
}

// Writes the log line and deletes the file, but does not record its hash; RememberRejected does
// that.
void RemoteDataStore::Reject(std::string_view fileName, std::string_view reason) {
    engine::Log::Warning("{} rejected, the built-in data stands in: {}", fileName, reason);
    Delete(fileName);
}

void RemoteDataStore::Stage(std::string_view fileName, std::span<const uint8_t> bytes) {
    if (RemoteDataFiles::KindOf(fileName) == RemoteDataKind::Unknown)
        throw std::invalid_argument("not a remote data file name: " + std::string(fileName));
    EnsureInit();
    // Noted before the write, so DiscardStaged also removes what a failed write may have left.
    // Queries go on seeing the old file until CommitVersion.
    State().staged.emplace(fileName);
    if (!PersistentFiles::WriteBytesDurably(StagedPathOf(fileName), bytes))
        throw std::runtime_error("cannot stage remote data file " + std::string(fileName));
}

// Needs no EnsureInit: staged names exist only after Stage, which has started the store.
void RemoteDataStore::DiscardStaged() {
    for (const std::string& name : State().staged) PersistentFiles::Delete(StagedPathOf(name));
    State().staged.clear();
}

// Makes the staged files the installed version. Storing the record is the turning point: before
// it, a failure throws and the old version stays in use; after it, the new version counts and what
// is left to move or delete can be completed at the next start.
void RemoteDataStore::CommitVersion(int masterVersion, int maxStageId, const CommittedFiles& files,
                                    const std::vector<std::string>& removed) {
    EnsureInit();
    StoreState& state = State();
    VersionRecord record{
        masterVersion, std::max(0, maxStageId), files, {state.staged.begin(), state.staged.end()}, {}};
    // A name both staged and removed counts as staged; otherwise CompleteRecord would rename the
    // new file in and then delete it. With a staged and both a and b removed, only b is recorded
    // as removed.
    for (const std::string& name : removed)
        if (RemoteDataFiles::KindOf(name) != RemoteDataKind::Unknown && !state.staged.contains(name))
            record.removed.push_back(name);
    // The staged files' names must be on the disk before the record that takes them in.
    PersistentFiles::SyncFolder(state.folder);
    if (!StoreRecord(record)) throw std::runtime_error("cannot write the remote data version record");
    // From here the files belong to the record, and a later DiscardStaged must not delete them.
    state.staged.clear();
    // Works on the installed record, which loses its lists on success. The local record keeps them
    // for the two loops below.
    const bool complete = CompleteRecord(state.installed);
    for (const std::string& name : record.staged) {
        Index(name);
        Invalidate(name);
    }
    for (const std::string& name : record.removed) {
        Unindex(name);
        Invalidate(name);
    }
    // Thrown after the index and caches were brought up to date, so the store stays usable for a
    // caller that catches it.
    if (!complete)
        throw std::runtime_error("remote data v" + std::to_string(masterVersion) +
                                 " is committed but not in place; the next start completes it");
}

void RemoteDataStore::RememberRejected(std::string_view fileName, std::string_view hash) {
    EnsureInit();
    VersionRecord record = State().installed;
    // One hash is kept per file, so a newer rejected download replaces the older entry. The change
    // is made on a copy and takes effect only if it could be stored.
    record.files.rejected.insert_or_assign(std::string(fileName), std::string(hash));
    if (!StoreRecord(record))
        engine::Log::Warning("Remote data: {} could not be remembered as rejected", fileName);
}

CommittedFiles RemoteDataStore::Committed() {
    EnsureInit();
    return State().installed.files;
}

void RemoteDataStore::WipeAll() {
    EnsureInit();
    DeleteAllFiles();
    ForgetLegacyVersion();
    PlayerPrefs::Save();
    ClearMemory();
    StoreState& state = State();
    // Raised even if there was nothing to delete, so callers drop what they hold.
    ++state.stageRevision;
    ++state.segmentRevision;
    ++state.enemyRevision;
}

std::optional<std::vector<uint8_t>> RemoteDataStore::ReadRaw(std::string_view fileName) {
    const StoreState& state = State();
    // Does not start the store itself: before EnsureInit it returns nothing. GetStage, GetEnemy
    // and LoadOnce call EnsureInit first for that reason.
    if (!state.initialized || state.folder.empty()) return std::nullopt;
    if (RemoteDataFiles::KindOf(fileName) == RemoteDataKind::Unknown) return std::nullopt;
    const auto path = PathOf(fileName);
    if (!PersistentFiles::Exists(path)) return std::nullopt;
    return PersistentFiles::ReadBytes(path);
}

// Forgets the memory but leaves the disk alone; the next query runs EnsureInit again and reads
// everything anew, including any unfinished install.
void RemoteDataStore::ResetOnPlay() {
    StoreState& state = State();
    state.initialized = false;
    state.folder.clear();
    state.installed = {};
    state.staged.clear();
    ClearMemory();
    state.stageRevision = state.segmentRevision = state.enemyRevision = 0;
}

}  // namespace game
