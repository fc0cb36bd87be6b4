// The remote data manager:
// - file helpers (hashes, names, the downloaded store);
// - the instance, its settings and the public waits (core ready, a stage, a reload);
// - the run: the version list, the sync of the listed files, the finish that installs a version;
// - the downloads (core files, one verified file), the waits behind the public ones and the reload with its
//   time-out;
// - the status summary and the run's bookkeeping.
#include "config/remote_data/remote_data_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/game_config.h"
#include "config/remote_data/app_identity.h"
#include "config/remote_data/remote_data_download.h"
#include "config/remote_data/remote_data_files.h"
#include "config/remote_data/remote_data_status.h"
#include "config/remote_data/remote_data_store.h"
#include "config/remote_data/remote_run_endpoint.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"

namespace game {
namespace {

// Holds the manager by shared_ptr because its coroutines keep their own references. An object can
// therefore outlive its place in this slot, and the generation tells such leftovers to stop.
std::shared_ptr<RemoteDataManager>& Slot() {
    static std::shared_ptr<RemoteDataManager> instance;
    return instance;
}

RemoteDataManager::SettingsSource& Source() {
    static RemoteDataManager::SettingsSource source;
    return source;
}

// Registered during static initialisation under a name, with ResetOnPlay as the reset to call.
const engine::StaticResetRegistration kRemoteDataManagerReset{"RemoteDataManager",
                                                              &RemoteDataManager::ResetOnPlay};

void Log(std::string_view message) {
    engine::Log::Debug(message);
}

// Real time, so the waits and deadlines measured with it do not depend on the game's time scale.
double Now() {
    return engine::Time::realtimeSinceStartup();
}

// Decides which manifest entries count at all. One with an unknown name or no hash is neither
// downloaded nor put on the list of files to keep, so Finish treats a local file of that name as
// unlisted.
bool IsPlanned(const RemoteFileInfo& entry) {
    return RemoteDataFiles::KindOf(entry.name) != RemoteDataKind::Unknown && !entry.hash.empty();
}

// Compares the stored bytes with the manifest's hash, so a damaged or outdated copy counts as
// missing and is fetched again.
bool IsStoredIntact(const RemoteFileInfo& entry) {
    if (!RemoteDataStore::Has(entry.name)) return false;
    const auto bytes = RemoteDataStore::ReadRaw(entry.name);
    return bytes && RemoteDataCodec::HashMatches(RemoteDataCodec::Sha256Hex(*bytes), entry.hash);
}

// The committed version rejected this very file (same name, same hash): fetching it again would only
// reject it again.
bool IsKnownRejected(const CommittedFiles& committed, const RemoteFileInfo& entry) {
    const auto found = committed.rejected.find(entry.name);
    return found != committed.rejected.end() && RemoteDataCodec::HashMatches(found->second, entry.hash);
}

// The installed version is the server's, yet some of its files are gone (deleted while the version stayed
// recorded): the folder must be synced again rather than reported up to date. A file the commit rejected
// was never there to go.
bool InstalledFilesMissing(const RemoteVersionsData& versions, int localMaster,
                           const CommittedFiles& committed) {
    // Applies when both sides name the same version. With no version installed, or with different
    // numbers, comparing the numbers already settles the matter.
    if (localMaster <= 0 || versions.master_version != localMaster) return false;
    return std::any_of(versions.files.begin(), versions.files.end(),
                       [&committed](const RemoteFileInfo& entry) {
                           // Tests that a file can be read, not that its hash fits. The hashes are
                           // compared later, when SyncAsync builds its plan.
                           return IsPlanned(entry) && !IsKnownRejected(committed, entry) &&
                                  !RemoteDataStore::ReadRaw(entry.name);
                       });
}

// Tests the condition at once and then once a frame until it holds (true) or the real-time deadline has
// come (false).
engine::Task<bool> WaitUntilOrTimeout(std::function<bool()> conditionIn, double timeoutSeconds) {
    // Moved into the coroutine's own frame, so the condition and whatever it captures live as long
    // as the wait does.
    const std::function<bool()> condition = std::move(conditionIn);
    const double deadline = Now() + timeoutSeconds;
    while (true) {
        // Tested before the deadline, so a timeout of 0 still gives true when the condition
        // already holds.
        if (condition()) co_return true;
        if (Now() >= deadline) co_return false;
        co_await engine::NextFrame();
    }
}

}  // namespace

// Creates the manager on first use. It must be made as a shared_ptr, since starting a run or a
// wait calls shared_from_this.
RemoteDataManager& RemoteDataManager::Instance() {
    if (!Slot()) Slot() = std::make_shared<RemoteDataManager>(PassKey{});
    return *Slot();
}

// Raising the generation has to come before the reset: a suspended run holds its own reference,
// and after the reset this slot could no longer reach the object to tell it.
void RemoteDataManager::ResetOnPlay() {
    // A run still waiting somewhere stops at its next check.
    if (Slot()) ++Slot()->generation_;
    Slot().reset();
}

void RemoteDataManager::SetSettingsSource(SettingsSource source) {
    Source() = std::move(source);
}

// Asks the source each time, so a run started by a reload sees settings changed since the last
// one. Without a source there are no settings, and the run ends with remote data disabled.
std::optional<RemoteDataSettingsSO> RemoteDataManager::LoadSettings() {
    return Source() ? Source()() : std::nullopt;
}

// A later call can still replace the stage provider, but it does not start a second run. An empty
// provider leaves the earlier one in place.
void RemoteDataManager::Begin(StageProvider currentStageProvider) {
    if (currentStageProvider) currentStageProvider_ = std::move(currentStageProvider);
    if (started_) return;
    started_ = true;
    // Start of the time allowed by CoreTimeoutSeconds, so it is taken before the run begins.
    startTime_ = Now();
    StartRun(generation_);
}

// The run is not awaited. It holds a shared reference for its whole life and carries the
// generation it belongs to.
void RemoteDataManager::StartRun(int gen) {
    RunAsync(shared_from_this(), gen).Forget();
}

engine::Task<bool> RemoteDataManager::WaitForCoreReadyAsync() {
    return WaitForCoreReady(shared_from_this());
}

engine::Task<bool> RemoteDataManager::EnsureStageAsync(int32_t stageId) {
    return EnsureStage(shared_from_this(), stageId);
}

engine::Task<std::string> RemoteDataManager::ReloadAsync(double timeoutSeconds) {
    return Reload(shared_from_this(), timeoutSeconds);
}

// Wraps the steps so that every way they can end, an exception included, leads to the same
// clean-up. RunStepsAsync can therefore return early at any point without releasing the waits
// itself.
engine::Task<void> RemoteDataManager::RunAsync(Self self, int gen) {
    const Self manager = std::move(self);
    try {
        engine::Task<void> steps = RunStepsAsync(manager, gen);
        co_await std::move(steps);
    } catch (...) {
        engine::LogCaughtFailure("RemoteDataManager: the remote data update (the installed data stays)");
    }
    // A run that was overtaken must touch nothing more: the flags and the staged files now belong
    // to the newer run, or were already settled by DropTimedOutReload.
    if (gen != manager->generation_) co_return;
    // A version that did not commit is dropped whole.
    engine::GuardedCall("RemoteDataManager: discarding the staged files",
                        [] { RemoteDataStore::DiscardStaged(); });
    // Still set here means that Finish did not commit, as a commit clears it.
    if (manager->replacingInstalled_) {
        // A reload that installed nothing leaves no data of the earlier source behind.
        manager->replacingInstalled_ = false;
        engine::GuardedCall("RemoteDataManager: wiping the data a reload did not replace",
                            [] { RemoteDataStore::WipeAll(); });
        manager->OnInstalled();
    }
    // Set however the run ended, so that those waiting for the core files or a stage go on with
    // what is installed instead of sitting out their time limits.
    manager->coreReady_ = true;
    manager->running_ = false;
    manager->planReady_ = true;
    manager->OnRunEnded();
}

// Goes from the settings through the endpoint and the version list to the sync. Each early return
// leaves the installed version alone, and RunAsync then finishes the run.
engine::Task<void> RemoteDataManager::RunStepsAsync(Self self, int gen) {
    const Self m = std::move(self);
    m->running_ = true;
    m->settings_ = LoadSettings();
    if (!m->settings_) {
        Log("No RemoteDataSettings asset in Resources. Remote data disabled.");
        co_return;
    }
    if (!m->settings_->Enabled) {
        Log("Disabled in settings.");
        co_return;
    }
    const RemoteDataEndpoint::Resolved endpoint = ResolveRunEndpoint(*m->settings_);
    m->location_ = endpoint.Location;
    m->isLocal_ = endpoint.IsLocal;
    m->isOverride_ = endpoint.IsOverride;
    if (!m->location_ || m->location_->empty()) {
        // Nothing leaves the machine unless a root is named (the settings or OSTIV_REMOTE_DATA_ROOT).
        Log(fmt::format("Base URL is empty. Using downloaded/built-in data only (installed v{}).",
                        RemoteDataStore::MasterVersion()));
        m->statusLine_ = OfflineText(RemoteDataStore::MasterVersion());
        co_return;
    }
    // A local source is read without a connection, so the internet test applies to remote ones.
    if (!m->isLocal_ && GameConfig::NoInternet()) {
        Log(fmt::format("Offline. Using downloaded/built-in data only (installed v{}).",
                        RemoteDataStore::MasterVersion()));
        m->statusLine_ = OfflineText(RemoteDataStore::MasterVersion());
        co_return;
    }
    Log("Reading " + *m->location_ + m->settings_->VersionsFileName +
        (m->isOverride_ ? " (TEST URL override)" : ""));

    engine::Task<std::optional<RemoteVersionsData>> fetch = FetchVersionsAsync(m);
    std::optional<RemoteVersionsData> versions = co_await std::move(fetch);
    // Checked after the wait because a reload or reset may have come in meanwhile. Going on would
    // write an old run's results into the new run's state.
    if (!versions || gen != m->generation_) co_return;
    // Tested before the other fields are acted on, since a newer layout may give them another
    // meaning.
    if (versions->schema > SchemaVersion) {
        engine::Log::Warning("Remote_Versions: schema {} is newer than this app reads ({}), ignored",
                             versions->schema, SchemaVersion);
        co_return;
    }
    const std::string appVersion = AppIdentity::Version();
    const std::string minimum = versions->min_app_version.value_or("");
    if (!RemoteDataCodec::IsAppVersionAtLeast(appVersion, minimum)) {
        engine::Log::Warning("Remote_Versions: update requires app >= {} (this is {}), ignored", minimum,
                             appVersion);
        co_return;
    }
    // A reload counts as having nothing installed, so the server's version is fetched even when
    // its number is equal or lower.
    const int localMaster = m->replacingInstalled_ ? 0 : RemoteDataStore::MasterVersion();
    // With version 5 installed, a server at 6 is synced, a server at 4 is not, and a server at 5
    // is synced only if a listed file is gone.
    if (versions->master_version <= localMaster &&
        !InstalledFilesMissing(*versions, localMaster, RemoteDataStore::Committed())) {
        m->statusLine_ = UpToDateText(versions->master_version, localMaster);
        co_return;
    }
    // The manifest moves into shared ownership, so SyncAsync can hold it across its suspensions.
    auto manifest = std::make_shared<const RemoteVersionsData>(std::move(*versions));
    engine::Task<void> sync = SyncAsync(m, std::move(manifest), localMaster, gen);
    co_await std::move(sync);
}

engine::Task<std::optional<RemoteVersionsData>> RemoteDataManager::FetchVersionsAsync(Self self) {
    const Self m = std::move(self);
    // Built before the first suspension. A reload during the download clears location_, and this
    // copy keeps the second attempt independent of that.
    const std::string url = ManifestAddress(*m->location_, m->settings_->VersionsFileName, m->isLocal_);
    engine::Task<Bytes> first = DownloadBytesAsync(url, m->RequestTimeout());
    Bytes bytes = co_await std::move(first);
    if (!bytes) {
        // One more try straight away. If it fails too, the run ends without a version list.
        engine::Task<Bytes> second = DownloadBytesAsync(url, m->RequestTimeout());
        bytes = co_await std::move(second);
    }
    if (!bytes) co_return std::nullopt;
    std::optional<RemoteVersionsData> manifest = ReadManifest(*bytes);
    if (!manifest) engine::Log::Warning("Remote_Versions: empty or wrong layout, ignored");
    co_return manifest;
}

// Plans first, then downloads the core files, then the stages one at a time, and hands over to
// Finish. Files are staged along the way and become the installed version in one commit at the
// end.
engine::Task<void> RemoteDataManager::SyncAsync(Self self,
                                                std::shared_ptr<const RemoteVersionsData> versionsIn,
                                                int localMaster, int gen) {
    const Self m = std::move(self);
    const std::shared_ptr<const RemoteVersionsData> versions = std::move(versionsIn);
    FileHashes listed;
    int maxStageId = 0;
    auto core = std::make_shared<std::vector<RemoteFileInfo>>();
    // During a reload the record of the installed version is ignored, so files rejected earlier
    // are tried again.
    const CommittedFiles committed = m->replacingInstalled_ ? CommittedFiles{} : RemoteDataStore::Committed();
    std::string knownBadCore;
    for (const RemoteFileInfo& entry : versions->files) {
        if (!IsPlanned(entry)) continue;
        // Recorded before the entry can be skipped below. Finish removes local files that are
        // absent from this list, so intact and rejected files have to be on it as well.
        listed.insert_or_assign(entry.name, entry.hash);
        int32_t stageId = 0;
        // Covers the listed stages, including those that need no download or were rejected.
        if (RemoteDataFiles::TryGetStageId(entry.name, stageId)) maxStageId = std::max(maxStageId, stageId);
        if (IsKnownRejected(committed, entry)) {
            if (RemoteDataFiles::IsCore(RemoteDataFiles::KindOf(entry.name))) knownBadCore = entry.name;
            // Carried over so that the next commit does not record the file as installed and still
            // remembers its rejected hash.
            m->rejectedFiles_.insert_or_assign(entry.name, entry.hash);
            continue;
        }
        // An intact file needs no download, which keeps an update down to the changed files. A
        // reload fetches everything regardless.
        if (!m->replacingInstalled_ && IsStoredIntact(entry)) continue;
        if (RemoteDataFiles::IsCore(RemoteDataFiles::KindOf(entry.name))) {
            core->push_back(entry);
        } else {
            m->pendingStages_.push_back({entry, stageId});
        }
    }
    if (!knownBadCore.empty()) {
        // The core files install together: one of them that failed its checks holds the version back.
        m->pendingStages_.clear();
        m->statusLine_ = KnownRejectedText(versions->master_version, knownBadCore, localMaster);
        co_return;
    }
    Log(fmt::format("Remote_Versions v{}: {} core + {} stage file(s) to download (installed v{}).",
                    versions->master_version, core->size(), m->pendingStages_.size(), localMaster));
    // Set once pendingStages_ is complete. EnsureStage waits for this flag before it looks for its
    // stage there, and an earlier signal would make it take a stage still to be queued for one
    // that needs no download.
    m->planReady_ = true;

    CoreResult coreResult = CoreResult::Ok;
    if (!core->empty()) {
        engine::Task<CoreResult> corePhase = DownloadCoreAsync(m, core, gen);
        coreResult = co_await std::move(corePhase);
    }
    // Aborted means that another run owns the state, so not even the status line is written.
    if (gen != m->generation_ || coreResult == CoreResult::Aborted) co_return;
    // Returns without Finish, so nothing is committed and RunAsync discards the core files staged
    // so far.
    if (coreResult == CoreResult::NetworkFailed) {
        m->statusLine_ = NetworkIncompleteText();
        co_return;
    }
    if (coreResult == CoreResult::Rejected) {
        // The version cannot be installed without its core files, so its stages are not fetched.
        m->pendingStages_.clear();
        m->statusLine_ = RejectedText(m->downloadedCount_, m->rejectedCount_, localMaster);
        co_return;
    }

    bool networkFailed = false;
    while (!m->pendingStages_.empty() && gen == m->generation_) {
        // Chosen anew for each download, so a stage requested through EnsureStage or a change of
        // the player's stage affects the very next pick.
        const size_t index = PickStageIndex(m->pendingStages_, m->CurrentStage(), m->priorityNames_);
        // A copy, because the erase below would invalidate a reference into the vector.
        const PendingStage job = m->pendingStages_[index];
        m->pendingStages_.erase(m->pendingStages_.begin() + static_cast<std::ptrdiff_t>(index));
        // The stage has left pendingStages_ but is not done yet. IsStagePending reads this name so
        // that the stage still counts as pending during the download.
        m->downloadingStage_ = job.Info.name;
        engine::Task<Bytes> download = DownloadVerifiedAsync(m, job.Info, gen);
        const Bytes bytes = co_await std::move(download);
        // Must come before the null test, since DownloadVerifiedAsync also answers none when the
        // run was overtaken, and that is not a failed download.
        if (gen != m->generation_) co_return;
        m->downloadingStage_.clear();
        // Marks the stage as settled whether or not the download worked, which releases the
        // EnsureStage calls waiting for it.
        m->finishedNames_.insert(job.Info.name);
        if (!bytes) {
            ++m->failedCount_;
            networkFailed = true;
            // One stage that cannot be fetched makes the version incomplete, so the remaining ones
            // are not tried.
            break;
        }
        std::optional<std::string> error;
        if (RemoteDataFiles::Validate(job.Info.name, *bytes, error)) {
            RemoteDataStore::Stage(job.Info.name, *bytes);
            ++m->downloadedCount_;
        } else {
            // A rejected stage does not stop the version, unlike a rejected core file. It is
            // remembered with its hash and the loop goes on.
            ++m->rejectedCount_;
            m->rejectedFiles_.insert_or_assign(job.Info.name, job.Info.hash);
            engine::Log::Warning("{} rejected: {}", job.Info.name, error.value_or(""));
        }
    }
    if (gen != m->generation_) co_return;
    m->Finish(listed, maxStageId, versions->master_version, networkFailed);
}

// Ends a run that got through its stage loop. An incomplete one stops after releasing the waits,
// and nothing is committed. A complete one commits the staged files, the removals and the record
// of installed and rejected files in a single call.
void RemoteDataManager::Finish(const FileHashes& listed, int maxStageId, int masterVersion, bool incomplete) {
    // Stages left in the queue after a network failure will not be fetched in this run, so those
    // waiting for them are released.
    for (const PendingStage& stage : pendingStages_) finishedNames_.insert(stage.Info.name);
    pendingStages_.clear();
    coreReady_ = true;
    if (incomplete) {
        statusLine_ = IncompleteText(downloadedCount_, failedCount_, rejectedCount_);
        return;
    }
    // A reload keeps no file it did not fetch again, not even the older copy of a rejected one.
    std::vector<std::string> removed;
    // Picks local files the manifest no longer lists. For example, with stages 1 to 3 stored and 1
    // and 2 listed, the file of stage 3 is removed.
    for (const std::string& name : RemoteDataStore::LocalFileNames())
        if (!listed.contains(name) || (replacingInstalled_ && rejectedFiles_.contains(name)))
            removed.push_back(name);
    // Every listed file is now served intact or staged, unless it failed its checks (its older copy, if
    // any, stays).
    CommittedFiles files;
    files.rejected = {rejectedFiles_.begin(), rejectedFiles_.end()};
    for (const auto& [name, hash] : listed)
        if (!rejectedFiles_.contains(name)) files.installed.emplace(name, hash);
    RemoteDataStore::CommitVersion(masterVersion, maxStageId, files, removed);
    // Cleared after the commit. If the commit throws, the flag stays set and RunAsync treats the
    // reload as one that installed nothing; left set after a success, it would make RunAsync wipe
    // the new data.
    replacingInstalled_ = false;
    statusLine_ = UpdatedText(masterVersion, downloadedCount_, rejectedCount_);
    OnInstalled();
    // A version that came through an override is installed but not announced here as committed.
    if (!isOverride_) OnVersionCommitted(masterVersion);
}

// Fetches the core files in order and stops at the first that cannot be had or fails its checks,
// as a version needs all of them. The result tells SyncAsync which of the two happened, or that
// the run was overtaken.
engine::Task<CoreResult> RemoteDataManager::DownloadCoreAsync(
    Self self, std::shared_ptr<const std::vector<RemoteFileInfo>> coreIn, int gen) {
    const Self m = std::move(self);
    const std::shared_ptr<const std::vector<RemoteFileInfo>> core = std::move(coreIn);
    for (const RemoteFileInfo& entry : *core) {
        engine::Task<Bytes> download = DownloadVerifiedAsync(m, entry, gen);
        Bytes bytes = co_await std::move(download);
        if (gen != m->generation_) co_return CoreResult::Aborted;
        if (!bytes) {
            ++m->failedCount_;
            // Marks all the core files as finished, including those not tried, because this phase
            // will not come back to them.
            m->MarkFinished(*core);
            co_return CoreResult::NetworkFailed;
        }
        std::optional<std::string> error;
        if (!RemoteDataFiles::Validate(entry.name, *bytes, error)) {
            ++m->rejectedCount_;
            m->MarkFinished(*core);
            engine::Log::Warning("{} rejected: {}", entry.name, error.value_or(""));
            // Recorded at once, by name and hash, because a version with a rejected core file does
            // not reach the commit in Finish.
            RemoteDataStore::RememberRejected(entry.name, entry.hash);
            co_return CoreResult::Rejected;
        }
        RemoteDataStore::Stage(entry.name, *bytes);
        ++m->downloadedCount_;
    }
    m->MarkFinished(*core);
    Log(fmt::format("Staged {} core file(s).", core->size()));
    co_return CoreResult::Ok;
}

// Answers bytes whose hash fits the manifest, or none after MaxAttempts tries or when the run was
// overtaken. A wrong hash counts as a failed try, so callers handle it like a network failure.
engine::Task<RemoteDataManager::Bytes> RemoteDataManager::DownloadVerifiedAsync(Self self,
                                                                                RemoteFileInfo infoIn,
                                                                                int gen) {
    const Self m = std::move(self);
    const RemoteFileInfo info = std::move(infoIn);
    const std::string url = DataFileAddress(*m->location_, info, m->isLocal_);
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        engine::Task<Bytes> download = DownloadBytesAsync(url, m->RequestTimeout());
        Bytes bytes = co_await std::move(download);
        if (gen != m->generation_) co_return std::nullopt;
        if (bytes && RemoteDataCodec::HashMatches(RemoteDataCodec::Sha256Hex(*bytes), info.hash))
            co_return std::move(bytes);
        if (attempt == MaxAttempts) break;
        // The pause grows with the attempt number, 1 after the first failure and 2 after the
        // second, in unscaled time. The break above spares the pause after the last try.
        co_await engine::Delay(attempt, engine::DelayType::Unscaled);
        if (gen != m->generation_) co_return std::nullopt;
    }
    co_return std::nullopt;
}

// True when the core phase is over or there is nothing to wait for, false when the time ran out.
// True does not mean that new data was installed.
engine::Task<bool> RemoteDataManager::WaitForCoreReady(Self self) {
    const Self m = std::move(self);
    if (!m->started_ || !m->settings_) co_return true;
    // Measured from the start of the run, not from this call: with a start at 10, a limit of 8 and
    // a call at 12, 6 seconds remain. A call after the limit gets 0 and still one test of the
    // flag.
    const double remaining = std::max(0.0, m->startTime_ + m->settings_->CoreTimeoutSeconds - Now());
    std::function<bool()> ready = [m] { return m->coreReady_; };
    engine::Task<bool> wait = WaitUntilOrTimeout(std::move(ready), remaining);
    const bool became = co_await std::move(wait);
    co_return became;
}

// Waits first for the plan and then for the stage itself. True means there is nothing left to wait
// for, which includes a stage that failed or was rejected.
engine::Task<bool> RemoteDataManager::EnsureStage(Self self, int32_t stageId) {
    const Self m = std::move(self);
    if (!m->started_ || !m->settings_ || !m->running_) co_return true;
    const std::string name = RemoteDataFiles::StageFile(stageId);
    const double timeout = m->settings_->EnsureTimeoutSeconds;
    std::function<bool()> planned = [m] { return m->planReady_ || !m->running_; };
    // Each of the two waits gets the full timeout, so a call can take up to twice that long.
    engine::Task<bool> planWait = WaitUntilOrTimeout(std::move(planned), timeout);
    const bool planReady = co_await std::move(planWait);
    if (!planReady) co_return false;
    // Not pending once the plan is known means the stage is intact, not listed, or already dealt
    // with.
    if (!m->IsStagePending(name)) co_return true;
    // The name reaches PickStageIndex at the next pick. A download already under way is not
    // interrupted.
    m->priorityNames_.insert(name);
    std::function<bool()> settled = [m, name] { return m->finishedNames_.contains(name) || !m->running_; };
    engine::Task<bool> settleWait = WaitUntilOrTimeout(std::move(settled), timeout);
    const bool isSettled = co_await std::move(settleWait);
    co_return isSettled;
}

// Starts a fresh run that ignores the installed version and waits for it up to the given time. The
// answer is the status summary, whatever the outcome.
engine::Task<std::string> RemoteDataManager::Reload(Self self, double timeoutSeconds) {
    const Self m = std::move(self);
    m->started_ = true;
    m->settings_ = LoadSettings();
    // Raised before the state is cleared, so the earlier run stops at its next check and does not
    // write into the new run's state.
    const int gen = ++m->generation_;
    m->ResetRunState();
    // The installed data serves until the new run has installed its version or ended without one.
    m->replacingInstalled_ = true;
    m->startTime_ = Now();
    m->StartRun(gen);
    // A newer reload also ends this wait, as the run it was waiting for no longer counts. The
    // condition is tested at once, so StartRun has to come first.
    std::function<bool()> ended = [m, gen] { return gen != m->generation_ || !m->running_; };
    engine::Task<bool> wait = WaitUntilOrTimeout(std::move(ended), timeoutSeconds);
    const bool endedInTime = co_await std::move(wait);
    // The generation test keeps this call from dropping a run that a later reload started.
    if (!endedInTime && gen == m->generation_) m->DropTimedOutReload(timeoutSeconds);
    co_return m->GetStatusSummary();
}

// Settles the state in place of the timed-out run, which will find its generation outdated in
// RunAsync and skip its own clean-up.
void RemoteDataManager::DropTimedOutReload(double timeoutSeconds) {
    // The run stops at its next check; what it staged goes, and the installed version stays in use.
    ++generation_;
    engine::GuardedCall("RemoteDataManager: discarding a timed-out reload's files",
                        [] { RemoteDataStore::DiscardStaged(); });
    // Cleared without a wipe, which is what keeps the installed version in use after a time-out.
    replacingInstalled_ = false;
    pendingStages_.clear();
    downloadingStage_.clear();
    running_ = false;
    // With running_ cleared and both flags set, the waits for the core files and for stages are
    // released.
    coreReady_ = planReady_ = true;
    statusLine_ = ReloadTimedOutText(timeoutSeconds, RemoteDataStore::MasterVersion());
    engine::Log::Warning("RemoteDataManager: {}", statusLine_);
    OnRunEnded();
}

// With remote data disabled or no settings loaded, the remaining fields keep their defaults and
// the store is not asked.
std::string RemoteDataManager::GetStatusSummary() const {
    RemoteDataStatus status;
    status.enabled = settings_ && settings_->Enabled;
    if (status.enabled) {
        status.installedVersion = RemoteDataStore::MasterVersion();
        status.fileCount = RemoteDataStore::LocalFileNames().size();
        status.pendingCount = pendingStages_.size();
        status.downloaded = downloadedCount_;
        status.failed = failedCount_;
        status.rejected = rejectedCount_;
        status.running = running_;
        status.isLocal = isLocal_;
        status.isOverride = isOverride_;
        status.statusLine = statusLine_;
    }
    return FormatStatusSummary(status);
}

int RemoteDataManager::InstalledMasterVersion() const {
    return RemoteDataStore::MasterVersion();
}

// The fallback of 10 covers calls made while no settings are loaded.
int RemoteDataManager::RequestTimeout() const {
    return settings_ ? settings_->RequestTimeoutSeconds : 10;
}

int32_t RemoteDataManager::CurrentStage() const {
    if (!currentStageProvider_) return 1;
    // Set beforehand so that the value stands when the guarded provider call fails.
    int32_t stage = 1;
    engine::GuardedCall("RemoteDataManager: the current stage provider (stage 1 is used)",
                        [&] { stage = currentStageProvider_(); });
    // Stages count from 1, so a provider that answers 0 or -3 gives 1, while 7 stays 7.
    return stage < 2 ? 1 : stage;
}

// Looks at the stage being downloaded as well as the queue, because SyncAsync takes a stage off
// the queue before its download starts.
bool RemoteDataManager::IsStagePending(std::string_view name) const {
    if (!downloadingStage_.empty() && downloadingStage_ == name) return true;
    return std::any_of(pendingStages_.begin(), pendingStages_.end(),
                       [name](const PendingStage& stage) { return stage.Info.name == name; });
}

void RemoteDataManager::MarkFinished(const std::vector<RemoteFileInfo>& files) {
    for (const RemoteFileInfo& file : files) finishedNames_.insert(file.name);
}

// Clears what one run gathers, and leaves generation_, started_, startTime_ and the stage provider
// alone. It also clears replacingInstalled_, so Reload has to set that flag after this call.
void RemoteDataManager::ResetRunState() {
    running_ = planReady_ = coreReady_ = replacingInstalled_ = false;
    pendingStages_.clear();
    downloadingStage_.clear();
    priorityNames_.clear();
    finishedNames_.clear();
    rejectedFiles_.clear();
    downloadedCount_ = failedCount_ = rejectedCount_ = 0;
    statusLine_.clear();
    location_.reset();
}

}  // namespace game
