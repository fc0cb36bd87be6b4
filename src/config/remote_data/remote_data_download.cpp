#include "config/remote_data/remote_data_download.h"

#include "config/remote_data/file_uri.h"
#include "config/remote_data/text_trim.h"
#include "engine/net/http_client.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/text/date_time.h"

namespace game {
namespace {

constexpr size_t kHashInAddress = 12;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsFileAddress(std::string_view url) {
    return StartsWithIgnoringCase(url, "file:");
}

std::optional<std::vector<uint8_t>> ReadLocal(std::string_view url) {
    const auto path = PathFromFileUri(url);
    if (!path || !engine::PersistentFiles::Exists(*path)) return std::nullopt;
    return engine::PersistentFiles::ReadBytes(*path);
}

}  // namespace

std::string ManifestAddress(std::string_view location, std::string_view fileName, bool isLocal) {
    std::string url = std::string(location) + std::string(fileName);
    if (!isLocal) url += "?t=" + std::to_string(engine::DateTime::UtcNow().Ticks());
    return url;
}

std::string DataFileAddress(std::string_view location, const RemoteFileInfo& info, bool isLocal) {
    std::string url = std::string(location) + info.name;
    if (!isLocal) url += "?h=" + info.hash.substr(0, kHashInAddress);
    return url;
}

engine::Task<std::optional<std::vector<uint8_t>>> DownloadBytesAsync(std::string url, int timeoutSeconds) {
    if (IsFileAddress(url)) co_return ReadLocal(url);
    engine::HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    const engine::HttpResponse response = co_await engine::HttpClient::SendAsync(std::move(request));
    if (response.status < 200 || response.status >= 300 || !response.error.empty()) co_return std::nullopt;
    co_return std::vector<uint8_t>(response.body.begin(), response.body.end());
}

std::optional<RemoteVersionsData> ReadManifest(const std::vector<uint8_t>& bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    try {
        return ReadManifestText(text);
    } catch (const std::exception& failure) {
        engine::Log::Warning("Remote_Versions: wrong layout, manifest ignored: {}", failure.what());
        return std::nullopt;
    }
}

}  // namespace game
