#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "config/remote_data/remote_versions_json.h"

namespace game {

// Writes one version folder of the remote data site: a data file per record of the description and the
// manifest "Remote_Versions.json" listing each with its hash and size. The description is a JSON object:
//   "master_version", "min_app_version", "app_version", "exported_at_utc": copied into the manifest;
//   "stage_db", "segments", "enemies": one record each, optional;
//   "stages": a list of stage records, each written under its own StageID.
// Every file must pass the game's validation. Throws std::runtime_error (or a JSON error) on a bad
// description, an invalid record or a file that cannot be written.
RemoteVersionsData ExportVersionFolder(const nlohmann::json& description,
                                       const std::filesystem::path& folder);

}  // namespace game
