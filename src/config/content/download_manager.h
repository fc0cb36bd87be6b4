#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "config/content/content_locations.h"
#include "config/content/download_task.h"
#include "config/content/listener_list.h"
#include "engine/frame_service.h"
#include "engine/host.h"
#include "engine/net/http_message.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace game {

struct DownloadManagerStats {
    float TotalProgress = 0;
    double DownloadSpeedBytesPerSec = 0;
    std::chrono::duration<double> EstimatedTimeRemaining{0};
};

// Downloads content files one at a time into the "downloads" folder of the persistent data folder. Each
// task keeps a metadata file beside its data file, so the queue survives a restart and an interrupted
// download continues with a range request from the bytes on disk. Runs on the main thread, stepped by the
// host it was created under.
class DownloadToFileHandler;

class DownloadManager final : public engine::FrameService {
public:
    static constexpr const char* kFolderName = "downloads";
    static constexpr const char* kUnresolvedUrlError = "Unable to resolve addressable URL";
    static constexpr double kRequestTimeoutSeconds = 60;

    // Nothing when a live manager exists already. Restores the tasks of the metadata files, starting none.
    static std::unique_ptr<DownloadManager> Create(ContentLocations& locations);
    static DownloadManager* Instance() { return instance_; }
    ~DownloadManager() override;
    DownloadManager(const DownloadManager&) = delete;
    DownloadManager& operator=(const DownloadManager&) = delete;

    int maxConcurrent = 1;  // carried only: one task runs at a time
    int maxRetries = 3;
    float retryDelay = 2.0f;
    float statsUpdateInterval = 0.5f;

    std::string EnqueueContent(const std::string& addressableKey,
                               DownloadTask::CompleteAction onComplete = {},
                               DownloadTask::ProgressAction onProgress = {},
                               DownloadTask::ErrorAction onError = {});
    void Pause(const std::string& taskId);
    void Resume(const std::string& taskId);
    void Cancel(const std::string& taskId);

    DownloadManagerStats TotalStats() const;
    int64_t totalBytesToDownload() const { return totalBytesToDownload_; }
    int64_t totalBytesDownloaded() const { return totalBytesDownloaded_; }
    float downloadSpeedBytesPerSec() const { return downloadSpeedBytesPerSec_; }
    std::chrono::duration<double> estimatedTimeRemaining() const { return estimatedTimeRemaining_; }

    // The current or a queued task with that id.
    const DownloadTask* FindTask(const std::string& taskId) const;
    bool IsProcessing() const { return isProcessing_; }
    const std::string& downloadsFolder() const { return downloadsFolder_; }
    std::string MetadataPathFor(const std::string& taskId) const;

    ListenerList<std::string, std::string> OnTaskAdded;  // id, fileName
    ListenerList<std::string, float, int64_t, int64_t> OnTaskProgress;
    ListenerList<std::string> OnTaskCompleted;
    ListenerList<std::string, std::string> OnTaskError;

    void OnTaskPhase(const engine::FrameTime& time) override;

private:
    using TaskPtr = std::shared_ptr<DownloadTask>;

    explicit DownloadManager(ContentLocations& locations);

    void RecoverPendingTasks();
    void StartProcessing();
    engine::Task<void> ProcessQueue();
    engine::Task<void> RunQueue();
    engine::Task<void> ResolveContentUrl(TaskPtr task);
    engine::Task<void> DownloadRoutine(TaskPtr task);
    static engine::HttpRequest BuildRequest(const DownloadTask& task);
    static std::string AttemptError(const engine::StreamingRequest& request,
                                    const DownloadToFileHandler& file, bool arrived);
    // Takes the total and validator of an accepted answer as soon as it begins.
    void AdoptAnswer(DownloadTask& task, const DownloadToFileHandler& file);
    void Finish(DownloadTask& task, int64_t size);
    // The bytes on disk belong to another version of the file: forget them.
    void RestartFromZero(DownloadTask& task);
    void OnWrite(DownloadTask& task, const DownloadToFileHandler& file, int64_t writtenBytes);
    void ReturnToQueue(const TaskPtr& task);
    void SaveTaskMetadata(const DownloadTask& task) const;
    void SaveAllMetadata() const;
    void DeleteTaskFiles(const DownloadTask& task) const;
    void UpdateTotals();
    int64_t ComputeTotalDownloaded() const;
    TaskPtr FindQueued(const std::string& taskId) const;
    void UpdateReachability();
    void UpdateStats(double now);

    static DownloadManager* instance_;

    ContentLocations& locations_;
    engine::Host* host_;
    engine::CancellationTokenSource lifetime_;
    std::deque<TaskPtr> taskQueue_;
    TaskPtr currentTask_;
    bool isProcessing_ = false;
    std::string downloadsFolder_;
    int64_t totalBytesToDownload_ = 0;
    int64_t totalBytesDownloaded_ = 0;
    float downloadSpeedBytesPerSec_ = 0;
    std::chrono::duration<double> estimatedTimeRemaining_{0};
    double lastStatsTime_ = 0;
    int64_t lastStatsBytes_ = 0;
    bool wasReachable_ = false;
};

}  // namespace game
