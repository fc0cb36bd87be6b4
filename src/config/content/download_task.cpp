#include "config/content/download_task.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/platform/guid.h"
#include "engine/platform/persistent_files.h"

namespace game {
namespace {

bool IsForbiddenInFileName(char c) {
    static constexpr std::string_view kForbidden = "<>:\"/\\|?*";
    return static_cast<unsigned char>(c) < 32 || kForbidden.find(c) != std::string_view::npos;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace

std::string SanitizeFileName(std::string_view name) {
    std::string result(name);
    for (char& c : result) {
        if (IsForbiddenInFileName(c)) c = '_';
    }
    return result;
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        if (IsForbiddenInFileName(c)) return false;
    }
    return true;
}

std::string DownloadTaskDto::ToJson() const {
    nlohmann::ordered_json json;
    json["id"] = id;
    json["addressableKey"] = addressableKey;
    json["url"] = url.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(url);
    json["fileName"] = fileName;
    json["totalBytes"] = totalBytes;
    json["downloadedBytes"] = downloadedBytes;
    json["state"] = state;
    return json.dump();
}

std::optional<DownloadTaskDto> DownloadTaskDto::FromJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    try {
        DownloadTaskDto dto;
        dto.id = json.at("id").get<std::string>();
        dto.addressableKey = json.at("addressableKey").get<std::string>();
        if (const auto url = json.find("url"); url != json.end() && !url->is_null())
            dto.url = url->get<std::string>();
        dto.fileName = json.at("fileName").get<std::string>();
        dto.totalBytes = json.at("totalBytes").get<int64_t>();
        dto.downloadedBytes = json.at("downloadedBytes").get<int64_t>();
        dto.state = json.at("state").get<int>();
        if (!IsPlainFileName(dto.fileName) || !IsPlainFileName(dto.id + ".meta.json")) return std::nullopt;
        if (dto.totalBytes < 0 || dto.downloadedBytes < 0 || dto.state < 0 || dto.state > 5)
            return std::nullopt;
        return dto;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

DownloadTask::DownloadTask(std::string key, const std::string& downloadsFolder, CompleteAction onComplete,
                           ProgressAction onProgress, ErrorAction onError)
    : id(engine::Guid::NewGuid().ToStringN()),
      addressableKey(std::move(key)),
      fileName(SanitizeFileName(addressableKey) + "_" + id + ".bin"),
      filePath(JoinPath(downloadsFolder, fileName)),
      onCompleteAction(std::move(onComplete)),
      onProgressAction(std::move(onProgress)),
      onErrorAction(std::move(onError)) {
    downloadedBytes = static_cast<int64_t>(engine::PersistentFiles::FileSize(filePath).value_or(0));
}

DownloadTask DownloadTask::FromDto(const std::string& downloadsFolder, const DownloadTaskDto& dto) {
    DownloadTask task(dto.addressableKey, downloadsFolder);
    task.id = dto.id;
    task.url = dto.url;
    task.fileName = dto.fileName;
    task.filePath = JoinPath(downloadsFolder, dto.fileName);
    task.totalBytes = dto.totalBytes;
    task.downloadedBytes = dto.downloadedBytes;
    task.State = static_cast<DownloadState>(dto.state);
    return task;
}

float DownloadTask::Progress() const {
    return totalBytes >= 1
               ? static_cast<float>(static_cast<double>(downloadedBytes) / static_cast<double>(totalBytes))
               : 0.0f;
}

void DownloadTask::InvokeProgress() const {
    if (onProgressAction) onProgressAction(Progress(), downloadedBytes, totalBytes);
}

void DownloadTask::AbortRequest() {
    if (currentRequest && !currentRequest->IsDone()) currentRequest->Abort();
}

void DownloadTask::Pause() {
    AbortRequest();
    State = DownloadState::Paused;
}

void DownloadTask::Cancel() {
    AbortRequest();
    State = DownloadState::Canceled;
}

void DownloadTask::Complete() {
    State = DownloadState::Completed;
    if (onCompleteAction) onCompleteAction(filePath);
}

void DownloadTask::Fail(const std::string& error) {
    State = DownloadState::Failed;
    if (onErrorAction) onErrorAction(error);
}

DownloadTaskDto DownloadTask::ToDto() const {
    return {id, addressableKey, url, fileName, totalBytes, downloadedBytes, static_cast<int>(State)};
}

}  // namespace game
