#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/streaming_request.h"

namespace game {

enum class DownloadState { Queued = 0, Downloading = 1, Paused = 2, Completed = 3, Failed = 4, Canceled = 5 };

// The metadata record of a task, one compact JSON object per file.
struct DownloadTaskDto {
    std::string id;
    std::string addressableKey;
    std::string url;  // written as null while empty
    std::string fileName;
    int64_t totalBytes = 0;
    int64_t downloadedBytes = 0;
    int state = 0;
    std::string validator;  // written last, and only when known

    std::string ToJson() const;
    // Nothing when the text is not such a record, or its file name is not a plain name.
    static std::optional<DownloadTaskDto> FromJson(std::string_view text);
};

// Every character not allowed in file names becomes "_".
std::string SanitizeFileName(std::string_view name);
// The data file's name of a task: the sanitized key, "_", the id and ".bin". A key too long for a file
// name is cut and followed by "~" and a hash of the whole key, so the name stays within the limit.
std::string DataFileNameFor(std::string_view key, std::string_view id);
// A name of one file in a folder: not empty, no separators, not "." or "..".
bool IsPlainFileName(std::string_view name);

// One download; the manager owns it.
class DownloadTask {
public:
    using CompleteAction = std::function<void(const std::string& filePath)>;
    using ProgressAction = std::function<void(float progress, int64_t downloaded, int64_t total)>;
    using ErrorAction = std::function<void(const std::string& error)>;

    DownloadTask(std::string key, const std::string& downloadsFolder, CompleteAction onComplete = {},
                 ProgressAction onProgress = {}, ErrorAction onError = {});
    static DownloadTask FromDto(const std::string& downloadsFolder, const DownloadTaskDto& dto);

    std::string id;
    std::string addressableKey;
    std::string url;
    std::string fileName;
    std::string filePath;
    int64_t totalBytes = 0;
    int64_t downloadedBytes = 0;
    // The ETag (else Last-Modified) of the answer that began the file; a resumed request names it in
    // "If-Range", so a file that changed on the server is sent whole instead of mixed with the old bytes.
    std::string validator;
    DownloadState State = DownloadState::Queued;
    // Paused because the network went away; queued again when it returns.
    bool pausedByNetworkLoss = false;

    bool IsDownloading() const { return State == DownloadState::Downloading; }
    bool HasUrl() const { return !url.empty(); }
    // Downloaded to its known end.
    bool IsFinished() const {
        return State == DownloadState::Completed || (totalBytes > 0 && downloadedBytes >= totalBytes);
    }
    void SetWebRequest(engine::StreamingRequest* request) { currentRequest = request; }
    float Progress() const;
    void InvokeProgress() const;
    void MarkPaused() { State = DownloadState::Paused; }
    void MarkQueued() { State = DownloadState::Queued; }
    void Pause();
    void Resume() { State = DownloadState::Queued; }
    void Cancel();
    void Complete();
    void Fail(const std::string& error);
    DownloadTaskDto ToDto() const;

private:
    void AbortRequest();

    CompleteAction onCompleteAction;
    ProgressAction onProgressAction;
    ErrorAction onErrorAction;
    engine::StreamingRequest* currentRequest = nullptr;
};

}  // namespace game
