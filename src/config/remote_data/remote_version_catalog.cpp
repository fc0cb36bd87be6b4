/*
 * Reads the catalogue, keeps the entries of one platform and sorts them. FetchAsync normalises the
 * root and picks the local or the HTTP reader by its scheme; both hand back a Fetched, so the
 * parsing after them is shared. A failure ends as text in the result's Error, whether a reader
 * reported it or something threw inside the try block.
 */
#include "config/remote_data/remote_version_catalog.h"

#include <algorithm>

#include "config/remote_data/file_uri.h"
#include "config/remote_data/remote_data_endpoint.h"
#include "config/remote_data/text_trim.h"
#include "config/remote_data/version_text.h"
#include "engine/net/http_client.h"
#include "engine/platform/persistent_files.h"
#include "engine/text/date_time.h"

namespace game {
namespace {

struct Fetched {
    std::optional<std::string> body;
    std::string error;
};

Fetched ReadLocal(const std::string& url) {
    const auto path = PathFromFileUri(url);
    if (!path) return {std::nullopt, "not a local file address"};
    const auto text = engine::PersistentFiles::ReadText(*path);
    if (!text) return {std::nullopt, "cannot read " + path->string()};
    return {text, ""};
}

// Takes the address by value: the coroutine's frame then owns it across the await, whatever
// happens to the caller's string.
engine::Task<Fetched> ReadRemote(std::string url, int timeoutSeconds) {
    engine::HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    const engine::HttpResponse response = co_await engine::HttpClient::SendAsync(std::move(request));
    // An error text outweighs the status, so a 200 response that carries one still fails; a
    // failure without one is reported by its status, such as HTTP 404.
    if (response.status >= 200 && response.status < 300 && response.error.empty())
        co_return Fetched{response.body, ""};
    if (!response.error.empty()) co_return Fetched{std::nullopt, response.error};
    co_return Fetched{std::nullopt, "HTTP " + std::to_string(response.status)};
}

bool IsPlatform(const RemoteVersionEntry& entry, std::string_view platformFolder) {
    return platformFolder.empty() || EqualsIgnoringCase(entry.platform, platformFolder);
}

}  // namespace

int RemoteVersionCatalog::CompareVersionsDescending(std::string_view a, std::string_view b) {
    a = TrimWhiteSpace(a);
    b = TrimWhiteSpace(b);
    const auto va = VersionText::Parse(a);
    const auto vb = VersionText::Parse(b);
    if (va && vb) return *va > *vb ? -1 : (*va < *vb ? 1 : 0);
    // A text that parses as a version goes before one that does not, which keeps the order
    // consistent over a mixed list, as the sort requires.
    if (va) return -1;
    if (vb) return 1;
    const int ordinal = a.compare(b);
    return ordinal > 0 ? -1 : (ordinal < 0 ? 1 : 0);
}

engine::Task<RemoteVersionListResult> RemoteVersionCatalog::FetchAsync(
    std::string baseUrl, std::optional<RemoteDataSettingsSO> settings, std::string platformFolder) {
    RemoteVersionListResult result;
    const auto root = RemoteDataEndpoint::NormalizeRoot(baseUrl);
    if (!root || root->empty()) {
        result.Error = "Base URL đang trống.";
        co_return result;
    }
    const std::string fileName = settings && !IsBlank(settings->VersionIndexFileName)
                                     ? settings->VersionIndexFileName
                                     : std::string("versions.json");
    try {
        const bool local = StartsWithIgnoringCase(*root, "file:");
        std::string url = *root + fileName;
        // The changing tick count keeps a cache that goes by the full address from answering with
        // an older catalogue; a file address goes without it because it is turned into a path.
        if (!local) url += "?t=" + std::to_string(engine::DateTime::UtcNow().Ticks());
        // Set before the request, so a failed fetch still tells which address was tried.
        result.Url = url;
        Fetched fetched;
        if (local) {
            fetched = ReadLocal(url);
        } else {
            fetched = co_await ReadRemote(url, settings ? settings->RequestTimeoutSeconds : 10);
        }
        if (!fetched.body) {
            result.Error = "Không tải được " + fileName + ": " + fetched.error;
            co_return result;
        }
        const auto index = ParseRemoteVersionIndex(*fetched.body);
        // A catalogue without a list is an error, while an empty list gives a successful result
        // with no entries.
        if (!index || !index->entries) {
            result.Error = fileName + " rỗng hoặc sai định dạng.";
            co_return result;
        }
        for (const auto& entry : *index->entries) {
            if (!entry || entry->path.empty() || !IsPlatform(*entry, platformFolder)) continue;
            result.Entries.push_back(*entry);
        }
        // Stable, so entries whose versions compare equal keep their catalogue order.
        std::stable_sort(result.Entries.begin(), result.Entries.end(),
                         [](const RemoteVersionEntry& a, const RemoteVersionEntry& b) {
                             return CompareVersionsDescending(a.version, b.version) < 0;
                         });
    } catch (const std::exception& failure) {
        // Text that is not JSON or has a member of the wrong kind lands here, with Entries still
        // empty because parsing comes before the first push.
        result.Error = "Lỗi đọc " + fileName + ": " + failure.what();
    }
    co_return result;
}

}  // namespace game
