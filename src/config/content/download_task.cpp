#include "config/content/download_task.h"

#include <openssl/evp.h>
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

// Most file systems refuse longer names (in bytes).
constexpr size_t kMaxFileNameBytes = 255;
constexpr size_t kMaxKeyPartBytes = 128;
constexpr size_t kKeptKeyPrefixBytes = 64;
constexpr size_t kKeyHashBytes = 16;

std::string KeyHashHex(std::string_view key) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(key.data(), key.size(), digest, &size, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < kKeyHashBytes && i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

std::string FileNameKeyPart(std::string_view key) {
    std::string sanitized = SanitizeFileName(key);
    if (sanitized.size() <= kMaxKeyPartBytes) return sanitized;
    size_t cut = kKeptKeyPrefixBytes;
    // Never cut inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(sanitized[cut]) & 0xC0) == 0x80) --cut;
    return sanitized.substr(0, cut) + "~" + KeyHashHex(key);
}

}  // namespace

std::string SanitizeFileName(std::string_view name) {
    std::string result(name);
    for (char& c : result) {
        if (IsForbiddenInFileName(c)) c = '_';
    }
    return result;
}

std::string DataFileNameFor(std::string_view key, std::string_view id) {
    return FileNameKeyPart(key) + "_" + std::string(id) + ".bin";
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
    if (!validator.empty()) json["validator"] = validator;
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
        if (const auto kept = json.find("validator"); kept != json.end() && kept->is_string())
            dto.validator = kept->get<std::string>();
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
      fileName(DataFileNameFor(addressableKey, id)),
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
    // A name past the limit was never a file: the task gets the bounded name of its key instead.
    task.fileName =
        dto.fileName.size() <= kMaxFileNameBytes ? dto.fileName : DataFileNameFor(dto.addressableKey, dto.id);
    task.filePath = JoinPath(downloadsFolder, task.fileName);
    task.totalBytes = dto.totalBytes;
    task.downloadedBytes = dto.downloadedBytes;
    task.validator = dto.validator;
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
    return {id,       addressableKey, url, fileName, totalBytes, downloadedBytes, static_cast<int>(State),
            validator};
}

}  // namespace game
