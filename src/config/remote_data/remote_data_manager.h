#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/remote_data/remote_data_settings.h"
#include "config/remote_data/remote_stage_queue.h"
#include "config/remote_data/remote_versions_json.h"
#include "core/multicast_delegate.h"
#include "engine/tasks/task.h"

namespace game {

// Outcome of downloading and installing the core files.
enum class CoreResult { Ok = 0, NetworkFailed = 1, Rejected = 2, Aborted = 3 };

// Keeps the remote data current: once per start it reads the version folder's manifest and, when the folder
// holds a newer data version, downloads, verifies and validates the changed files (the core files first,
// then the stage files one by one) and stages them; when all arrived it installs the version in one commit,
// and otherwise drops what it staged. A core file that fails its checks holds its version back and is
// remembered by its hash, so that the same file is not fetched again.
// Main thread only; downloads run one at a time. A reload raises the run number; an older run stops at its
// next check without touching the state or the store again.
class RemoteDataManager : public std::enable_shared_from_this<RemoteDataManager> {
    struct PassKey {};

public:
    static constexpr int MaxAttempts = 3;
    static constexpr int SchemaVersion = 1;

    using StageProvider = std::function<int32_t()>;
    using SettingsSource = std::function<std::optional<RemoteDataSettingsSO>()>;

    explicit RemoteDataManager(PassKey) {}

    // Created on first use; ResetOnPlay forgets it (run at every start, before the first scene loads).
    static RemoteDataManager& Instance();
    static void ResetOnPlay();
    // Where each run loads its settings from; without a source a run finds no settings. Kept across starts.
    static void SetSettingsSource(SettingsSource source);
    // The settings as the next run reads them from that source; none without a source or settings.
    static std::optional<RemoteDataSettingsSO> LoadSettings();

    // Stores the provider of the player's current stage (when one is given) and starts the first run; later
    // calls start nothing.
    void Begin(StageProvider currentStageProvider);
    // True once the run has installed its version or knows it will not (or there is nothing to wait for);
    // false when CoreTimeoutSeconds, counted from the start of the run, ran out first.
    engine::Task<bool> WaitForCoreReadyAsync();
    // True once the stage's file is settled (or there is nothing to wait for); false on time-out. Moves the
    // stage to the front of the downloads.
    engine::Task<bool> EnsureStageAsync(int32_t stageId);
    // Runs again from scratch, fetching every listed file whatever is stored, waits up to timeoutSeconds for
    // the run to end and answers GetStatusSummary. A run that installs a version replaces all downloaded data
    // with it; one that ends without installing leaves the built-in data (every downloaded file wiped). A run
    // still going at the time-out is dropped: the installed data stays in use and the outcome says so.
    engine::Task<std::string> ReloadAsync(double timeoutSeconds);
    std::string GetStatusSummary() const;

    bool IsCoreReady() const { return coreReady_; }
    bool IsBusy() const { return started_ && running_; }
    std::string CurrentLocation() const { return location_.value_or(""); }
    int InstalledMasterVersion() const;

    // Raised whenever installed files changed under the configuration (a version committed, everything
    // wiped): the configuration holder refreshes the player's user segment here.
    MulticastDelegate<> OnInstalled;
    // Raised with the data version after a commit, unless a test override is in force.
    MulticastDelegate<int> OnVersionCommitted;
    // Raised once when the current run has ended, whatever its outcome (not by a run a reload replaced);
    // Outcome and GetStatusSummary then tell how it ended.
    MulticastDelegate<> OnRunEnded;
    // The outcome text of the last run ("Updated to vN: …", "Up to date …", "Update incomplete …", "Update
    // rejected …", "offline, …"); empty while a run goes on and after runs that ended with nothing to report.
    const std::string& Outcome() const { return statusLine_; }

private:
    using Self = std::shared_ptr<RemoteDataManager>;
    using Bytes = std::optional<std::vector<uint8_t>>;
    using NameSet = std::set<std::string, std::less<>>;
    using FileHashes = std::map<std::string, std::string, std::less<>>;

    static engine::Task<void> RunAsync(Self self, int gen);
    static engine::Task<void> RunStepsAsync(Self self, int gen);
    static engine::Task<void> SyncAsync(Self self, std::shared_ptr<const RemoteVersionsData> versions,
                                        int localMaster, int gen);
    static engine::Task<CoreResult> DownloadCoreAsync(Self self,
                                                      std::shared_ptr<const std::vector<RemoteFileInfo>> core,
                                                      int gen);
    static engine::Task<std::optional<RemoteVersionsData>> FetchVersionsAsync(Self self);
    static engine::Task<Bytes> DownloadVerifiedAsync(Self self, RemoteFileInfo info, int gen);
    static engine::Task<bool> WaitForCoreReady(Self self);
    static engine::Task<bool> EnsureStage(Self self, int32_t stageId);
    static engine::Task<std::string> Reload(Self self, double timeoutSeconds);

    void StartRun(int gen);
    void Finish(const FileHashes& listed, int maxStageId, int masterVersion, bool incomplete);
    int RequestTimeout() const;
    int32_t CurrentStage() const;
    bool IsStagePending(std::string_view name) const;
    void MarkFinished(const std::vector<RemoteFileInfo>& files);
    void ResetRunState();
    void DropTimedOutReload(double timeoutSeconds);

    std::optional<RemoteDataSettingsSO> settings_;
    std::optional<std::string> location_;
    bool isLocal_ = false;
    bool isOverride_ = false;
    StageProvider currentStageProvider_;
    bool started_ = false;
    double startTime_ = 0;
    int generation_ = 0;
    // The run is a reload's: it ignores what is stored, and the installed data goes when it installs none.
    bool replacingInstalled_ = false;
    bool running_ = false;
    bool planReady_ = false;
    bool coreReady_ = false;
    std::vector<PendingStage> pendingStages_;
    std::string downloadingStage_;  // taken from pendingStages_, not yet settled
    NameSet priorityNames_;
    NameSet finishedNames_;
    FileHashes rejectedFiles_;  // stage files of this run's version that failed validation, with their hash
    int downloadedCount_ = 0;
    int failedCount_ = 0;
    int rejectedCount_ = 0;
    std::string statusLine_;
};

}  // namespace game
