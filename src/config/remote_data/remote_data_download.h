#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/remote_data/remote_versions_json.h"
#include "engine/tasks/task.h"

namespace game {

// The manifest's address; a remote one carries "?t=" + the UTC time in ticks so no cache answers it.
std::string ManifestAddress(std::string_view location, std::string_view fileName, bool isLocal);
// A data file's address; a remote one carries "?h=" + the hash's first 12 characters, so it changes
// exactly when the content does.
std::string DataFileAddress(std::string_view location, const RemoteFileInfo& info, bool isLocal);

// The body of a GET that succeeded (a 2xx answer that arrived whole), or the content of a "file:" address;
// none on any other outcome.
engine::Task<std::optional<std::vector<uint8_t>>> DownloadBytesAsync(std::string url, int timeoutSeconds);

// The manifest in the bytes (leading byte-order marks skipped); none (logged) for text that is not a
// manifest object, lacks its "files" list, nests too deep, or has a member of the wrong kind or a number
// that is not a whole number in range.
std::optional<RemoteVersionsData> ReadManifest(const std::vector<uint8_t>& bytes);

}  // namespace game
