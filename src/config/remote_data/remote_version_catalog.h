#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/remote_data/remote_data_settings.h"
#include "config/remote_data/remote_versions_json.h"
#include "engine/tasks/task.h"

namespace game {

struct RemoteVersionListResult {
    std::vector<RemoteVersionEntry> Entries;
    std::optional<std::string> Error;  // none or empty on success
    std::optional<std::string> Url;    // the address requested

    bool Ok() const { return !Error || Error->empty(); }
};

// The list of version folders on the remote data site, read from its catalogue file.
class RemoteVersionCatalog {
public:
    // Keeps the entries of platformFolder (all when it is empty), newest version first. Never throws.
    static engine::Task<RemoteVersionListResult> FetchAsync(std::string baseUrl,
                                                            std::optional<RemoteDataSettingsSO> settings,
                                                            std::string platformFolder);
    // Negative when a sorts before b: versions newest first, then other texts in descending ordinal order.
    static int CompareVersionsDescending(std::string_view a, std::string_view b);
    static std::string ToJson(const RemoteVersionIndex& index) { return game::ToJson(index); }
};

}  // namespace game
