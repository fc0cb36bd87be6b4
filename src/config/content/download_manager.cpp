#include "config/content/download_manager.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

#include "config/content/download_to_file_handler.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/tasks/frame_waits.h"

namespace game {
namespace {

constexpr const char* kMetadataPattern = "*.meta.json";
constexpr const char* kMetadataSuffix = ".meta.json";

bool IsSuccessStatus(int64_t status) {
    return status == 200 || status == 206;
}

std::optional<DownloadTaskDto> ReadMetadata(const std::filesystem::path& path) {
    const auto text = engine::PersistentFiles::ReadText(path);
    if (!text) return std::nullopt;
    auto dto = DownloadTaskDto::FromJson(*text);
    // The file must be the one the record would be saved to, or its tasks would be counted twice.
    if (!dto || path.filename().string() != dto->id + kMetadataSuffix) return std::nullopt;
    return dto;
}

}  // namespace

DownloadManager* DownloadManager::instance_ = nullptr;

std::unique_ptr<DownloadManager> DownloadManager::Create(ContentLocations& locations) {
    if (instance_) return nullptr;
    return std::unique_ptr<DownloadManager>(new DownloadManager(locations));
}

DownloadManager::DownloadManager(ContentLocations& locations)
    : locations_(locations),
      host_(engine::Host::Current()),
      downloadsFolder_((engine::PersistentFiles::Root() / kFolderName).string()) {
    instance_ = this;
    engine::PersistentFiles::CreateDirectory(downloadsFolder_);
    wasReachable_ = engine::NetworkReachability::IsReachable();
    if (host_) host_->AddFrameService(this);
    RecoverPendingTasks();
}

DownloadManager::~DownloadManager() {
    if (host_) host_->RemoveFrameService(this);
    lifetime_.Cancel();
    if (instance_ == this) instance_ = nullptr;
}

std::string DownloadManager::MetadataPathFor(const std::string& taskId) const {
    return (std::filesystem::path(downloadsFolder_) / (taskId + kMetadataSuffix)).string();
}

void DownloadManager::RecoverPendingTasks() {
    for (const auto& path : engine::PersistentFiles::ListFiles(downloadsFolder_, kMetadataPattern)) {
        const auto dto = ReadMetadata(path);
        if (!dto) continue;
        auto task = std::make_shared<DownloadTask>(DownloadTask::FromDto(downloadsFolder_, *dto));
        // Finished downloads keep their files but are not fetched again.
        if (task->IsFinished()) continue;
        // The record lags behind the writes of an interrupted run: go on from the bytes really on disk.
        task->downloadedBytes =
            static_cast<int64_t>(engine::PersistentFiles::FileSize(task->filePath).value_or(0));
        taskQueue_.push_back(std::move(task));
    }
    UpdateTotals();
}

std::string DownloadManager::EnqueueContent(const std::string& addressableKey,
                                            DownloadTask::CompleteAction onComplete,
                                            DownloadTask::ProgressAction onProgress,
                                            DownloadTask::ErrorAction onError) {
    auto task = std::make_shared<DownloadTask>(addressableKey, downloadsFolder_, std::move(onComplete),
                                               std::move(onProgress), std::move(onError));
    taskQueue_.push_back(task);
    SaveTaskMetadata(*task);
    UpdateTotals();
    OnTaskAdded.Raise(task->id, task->fileName);
    if (!isProcessing_ && engine::NetworkReachability::IsReachable()) StartProcessing();
    return task->id;
}

DownloadManager::TaskPtr DownloadManager::FindQueued(const std::string& taskId) const {
    const auto found = std::ranges::find_if(taskQueue_, [&](const TaskPtr& t) { return t->id == taskId; });
    return found == taskQueue_.end() ? nullptr : *found;
}

const DownloadTask* DownloadManager::FindTask(const std::string& taskId) const {
    if (currentTask_ && currentTask_->id == taskId) return currentTask_.get();
    return FindQueued(taskId).get();
}

void DownloadManager::Pause(const std::string& taskId) {
    if (currentTask_ && currentTask_->id == taskId) {
        currentTask_->Pause();
    } else if (const TaskPtr queued = FindQueued(taskId)) {
        queued->MarkPaused();
    }
    SaveAllMetadata();
}

void DownloadManager::Resume(const std::string& taskId) {
    if (const TaskPtr queued = FindQueued(taskId)) {
        queued->Resume();
        queued->pausedByNetworkLoss = false;
        SaveAllMetadata();
        if (!isProcessing_) StartProcessing();
    } else if (currentTask_ && currentTask_->id == taskId && currentTask_->State == DownloadState::Paused) {
        // The routine sees the task queued again and hands it back to the head of the queue.
        currentTask_->Resume();
    }
}

void DownloadManager::Cancel(const std::string& taskId) {
    if (currentTask_ && currentTask_->id == taskId) {
        // Its files go once its routine has let go of them.
        currentTask_->Cancel();
        currentTask_ = nullptr;
    } else if (const TaskPtr queued = FindQueued(taskId)) {
        std::erase(taskQueue_, queued);
        DeleteTaskFiles(*queued);
    }
    SaveAllMetadata();
    UpdateTotals();
}

void DownloadManager::StartProcessing() {
    ProcessQueue().Forget();
}

engine::Task<void> DownloadManager::ProcessQueue() {
    if (isProcessing_) co_return;
    isProcessing_ = true;
    try {
        co_await RunQueue();
    } catch (const engine::OperationCanceledException&) {
        // The manager is going away; nothing of it may be touched.
    }
}

engine::Task<void> DownloadManager::RunQueue() {
    while (!taskQueue_.empty() && taskQueue_.front()->State != DownloadState::Paused) {
        TaskPtr task = taskQueue_.front();
        taskQueue_.pop_front();
        currentTask_ = task;

        engine::Task<void> resolving = ResolveContentUrl(task);
        co_await std::move(resolving);
        if (task->State != DownloadState::Canceled && !task->HasUrl()) {
            task->Fail(kUnresolvedUrlError);
            OnTaskError.Raise(task->id, kUnresolvedUrlError);
            currentTask_ = nullptr;
            SaveAllMetadata();
            continue;
        }
        engine::Task<void> downloading = DownloadRoutine(task);
        co_await std::move(downloading);

        if (task->State == DownloadState::Canceled) {
            DeleteTaskFiles(*task);
        } else {
            ReturnToQueue(task);
        }
        if (currentTask_ == task) currentTask_ = nullptr;
        SaveAllMetadata();
        UpdateTotals();
        if (!engine::NetworkReachability::IsReachable()) break;
    }
    isProcessing_ = false;
}

void DownloadManager::ReturnToQueue(const TaskPtr& task) {
    if (task->State != DownloadState::Paused && task->State != DownloadState::Queued) return;
    // Interrupted by a network loss that is over already: go on at once.
    if (task->pausedByNetworkLoss && engine::NetworkReachability::IsReachable()) {
        task->pausedByNetworkLoss = false;
        task->MarkQueued();
    }
    taskQueue_.push_front(task);
}

engine::Task<void> DownloadManager::ResolveContentUrl(TaskPtr taskArgument) {
    TaskPtr task = std::move(taskArgument);
    if (task->HasUrl()) co_return;
    std::string key = task->addressableKey;
    engine::Task<ContentLookup> lookup = locations_.LoadResourceLocations(std::move(key));
    ContentLookup found = co_await std::move(lookup);
    if (found.succeeded && !found.internalIds.empty()) task->url = found.internalIds.front();
}

engine::Task<void> DownloadManager::DownloadRoutine(TaskPtr taskArgument) {
    TaskPtr task = std::move(taskArgument);
    engine::CancellationToken token = lifetime_.Token();
    int attempt = 0;
    while (attempt <= maxRetries && task->State != DownloadState::Paused &&
           task->State != DownloadState::Canceled) {
        DownloadTask* target = task.get();
        DownloadToFileHandler* answer = nullptr;
        auto handler = std::make_unique<DownloadToFileHandler>(
            task->filePath, RangedAsk{task->downloadedBytes, task->totalBytes, task->validator},
            [this, target, &answer](int64_t written) { OnWrite(*target, *answer, written); });
        answer = handler.get();
        DownloadToFileHandler& file = *handler;
        std::string error;
        if (!file.IsOpen()) {
            error = file.FileError();
        } else {
            auto request =
                std::make_unique<engine::StreamingRequest>(BuildRequest(*task), std::move(handler));
            task->SetWebRequest(request.get());
            task->State = DownloadState::Downloading;
            request->Send();

            bool abortedForPause = false;
            while (!request->IsDone()) {
                if (task->State == DownloadState::Canceled) {
                    task->SetWebRequest(nullptr);
                    request->Dispose();
                    co_return;
                }
                if (task->State == DownloadState::Paused && !abortedForPause) {
                    request->Abort();
                    abortedForPause = true;
                }
                co_await engine::NextFrame(token);
                request->Poll();
            }
            task->SetWebRequest(nullptr);
            AdoptAnswer(*task, file);

            // A pause abort ends the attempt however far the answer got, even when resumed since.
            if (abortedForPause || task->State == DownloadState::Paused) {
                SaveTaskMetadata(*task);
                co_return;
            }
            if (task->State == DownloadState::Canceled) co_return;
            const AnswerCheck& check = file.Check();
            if (check.verdict == AnswerVerdict::AlreadyWhole) {
                // Every byte was on disk already; only the completion had not been recorded.
                Finish(*task, check.total);
                co_return;
            }
            if (check.verdict == AnswerVerdict::Restart) {
                engine::Log::Warning("Download of {}: {}; starting again from byte 0", task->addressableKey,
                                     check.reason);
                RestartFromZero(*task);
                continue;
            }
            const bool arrived = request->Result() == engine::StreamingResult::Success &&
                                 IsSuccessStatus(request->StatusCode());
            if (arrived && file.WrittenBytes == file.ExpectedEnd()) {
                Finish(*task, file.WrittenBytes);
                co_return;
            }
            error = AttemptError(*request, file, arrived);
        }
        engine::Log::Warning("Download of {} (attempt {}): {}", task->addressableKey, attempt + 1, error);
        ++attempt;
        if (attempt > maxRetries) {
            task->Fail(error);
            OnTaskError.Raise(task->id, error);
            co_return;
        }
        co_await engine::Delay(retryDelay, token);
    }
}

engine::HttpRequest DownloadManager::BuildRequest(const DownloadTask& task) {
    engine::HttpRequest request;
    request.url = task.url;
    request.headers.push_back({"Range", "bytes=" + std::to_string(task.downloadedBytes) + "-"});
    // Resumed only while the server's file is still the one whose first bytes are on disk.
    if (task.downloadedBytes > 0 && !task.validator.empty())
        request.headers.push_back({"If-Range", task.validator});
    request.timeoutSeconds = kRequestTimeoutSeconds;
    return request;
}

std::string DownloadManager::AttemptError(const engine::StreamingRequest& request,
                                          const DownloadToFileHandler& file, bool arrived) {
    if (!file.FileError().empty()) return file.FileError();
    if (file.Check().verdict == AnswerVerdict::Refuse) return file.Check().reason;
    if (arrived)
        return "the answer ended at byte " + std::to_string(file.WrittenBytes) + " of " +
               std::to_string(file.ExpectedEnd());
    if (request.Result() == engine::StreamingResult::Success)
        return "HTTP status " + std::to_string(request.StatusCode());
    return request.Error();
}

void DownloadManager::AdoptAnswer(DownloadTask& task, const DownloadToFileHandler& file) {
    const AnswerCheck& check = file.Check();
    if (check.verdict != AnswerVerdict::Append && check.verdict != AnswerVerdict::Rewrite) return;
    const int64_t total = check.total > 0 ? check.total : std::max<int64_t>(file.ContentLength, 0);
    std::string validator = task.validator;
    // A rewritten file is the answer's version; bytes kept from an answer of unknown version take this one.
    if (check.verdict == AnswerVerdict::Rewrite || validator.empty()) validator = check.validator;
    if (total == task.totalBytes && validator == task.validator) return;
    task.totalBytes = total;
    task.validator = std::move(validator);
    task.downloadedBytes = file.WrittenBytes;
    // Recorded at once, so the totals count this file and a later start knows what to ask for.
    SaveTaskMetadata(task);
    UpdateTotals();
}

void DownloadManager::Finish(DownloadTask& task, int64_t size) {
    task.downloadedBytes = size;
    task.totalBytes = size;
    task.State = DownloadState::Completed;
    SaveTaskMetadata(task);
    task.Complete();
    OnTaskCompleted.Raise(task.id);
}

void DownloadManager::RestartFromZero(DownloadTask& task) {
    if (!engine::PersistentFiles::WriteBytes(task.filePath, {}))
        engine::Log::Error("Download of {}: {} could not be emptied", task.addressableKey, task.filePath);
    task.downloadedBytes = 0;
    task.totalBytes = 0;
    task.validator.clear();
    SaveTaskMetadata(task);
    UpdateTotals();
}

void DownloadManager::OnWrite(DownloadTask& task, const DownloadToFileHandler& file, int64_t writtenBytes) {
    AdoptAnswer(task, file);
    task.downloadedBytes = writtenBytes;
    totalBytesDownloaded_ = ComputeTotalDownloaded();
    task.InvokeProgress();
    OnTaskProgress.Raise(task.id, task.Progress(), task.downloadedBytes, task.totalBytes);
}

void DownloadManager::SaveTaskMetadata(const DownloadTask& task) const {
    engine::PersistentFiles::WriteTextAtomic(MetadataPathFor(task.id), task.ToDto().ToJson());
}

void DownloadManager::SaveAllMetadata() const {
    if (currentTask_) SaveTaskMetadata(*currentTask_);
    for (const TaskPtr& task : taskQueue_) SaveTaskMetadata(*task);
}

void DownloadManager::DeleteTaskFiles(const DownloadTask& task) const {
    engine::PersistentFiles::Delete(task.filePath);
    engine::PersistentFiles::Delete(MetadataPathFor(task.id));
}

void DownloadManager::UpdateTotals() {
    totalBytesToDownload_ = 0;
    totalBytesDownloaded_ = 0;
    for (const auto& path : engine::PersistentFiles::ListFiles(downloadsFolder_, kMetadataPattern)) {
        const auto dto = ReadMetadata(path);
        if (!dto) continue;
        if (dto->totalBytes >= 1) totalBytesToDownload_ += dto->totalBytes;
        totalBytesDownloaded_ += dto->downloadedBytes;
    }
}

int64_t DownloadManager::ComputeTotalDownloaded() const {
    int64_t total = 0;
    for (const auto& path : engine::PersistentFiles::ListFiles(downloadsFolder_, kMetadataPattern)) {
        if (const auto dto = ReadMetadata(path)) total += dto->downloadedBytes;
    }
    return total;
}

void DownloadManager::OnTaskPhase(const engine::FrameTime& time) {
    UpdateReachability();
    UpdateStats(time.time);
}

void DownloadManager::UpdateReachability() {
    const bool reachable = engine::NetworkReachability::IsReachable();
    if (reachable == wasReachable_) return;
    wasReachable_ = reachable;
    if (!reachable) {
        if (currentTask_ && currentTask_->IsDownloading()) {
            currentTask_->Pause();
            currentTask_->pausedByNetworkLoss = true;
        }
        return;
    }
    for (const TaskPtr& task : taskQueue_) {
        if (!task->pausedByNetworkLoss) continue;
        task->pausedByNetworkLoss = false;
        task->MarkQueued();
    }
    if (!isProcessing_) StartProcessing();
}

void DownloadManager::UpdateStats(double now) {
    if (now - lastStatsTime_ < statsUpdateInterval) return;
    downloadSpeedBytesPerSec_ =
        static_cast<float>(static_cast<double>(totalBytesDownloaded_ - lastStatsBytes_) /
                           std::max(0.0001, now - lastStatsTime_));
    lastStatsBytes_ = totalBytesDownloaded_;
    lastStatsTime_ = now;
    const auto remaining =
        static_cast<double>(std::max<int64_t>(0, totalBytesToDownload_ - totalBytesDownloaded_));
    estimatedTimeRemaining_ = downloadSpeedBytesPerSec_ > 0
                                  ? std::chrono::duration<double>(remaining / downloadSpeedBytesPerSec_)
                                  : std::chrono::duration<double>::max();
}

DownloadManagerStats DownloadManager::TotalStats() const {
    DownloadManagerStats stats;
    stats.TotalProgress = totalBytesToDownload_ >= 1
                              ? static_cast<float>(static_cast<double>(totalBytesDownloaded_) /
                                                   static_cast<double>(totalBytesToDownload_))
                              : 0.0f;
    stats.DownloadSpeedBytesPerSec = downloadSpeedBytesPerSec_;
    stats.EstimatedTimeRemaining = estimatedTimeRemaining_;
    return stats;
}

}  // namespace game
