/*
 * Gathers a folder's challenge configurations and finds them by type in a linear search. Load
 * collects the matching file names, sorts them and only then reads the files, so the order of
 * Challenges does not depend on how the file system lists them.
 */
#include "challenges/challenge_database_so.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <system_error>

#include "challenges/challenge_config_so.h"
#include "engine/platform/log.h"

namespace game {
namespace {

constexpr std::string_view kFileSuffix = "ChallengeConfig.json";

}  // namespace

bool ChallengeDatabaseSO::TryGetConfig(ChallengeType type, std::shared_ptr<ChallengeConfigSO>& config) const {
    config.reset();
    // None is also the default type, so an entry left without a type is not found.
    if (type == ChallengeType::None) return false;
    for (const std::shared_ptr<ChallengeConfigSO>& candidate : Challenges) {
        if (!candidate || candidate->ChallengeType != type) continue;
        config = candidate;
        return true;
    }
    return false;
}

std::shared_ptr<ChallengeConfigSO> ChallengeDatabaseSO::GetConfig(ChallengeType type) const {
    std::shared_ptr<ChallengeConfigSO> config;
    TryGetConfig(type, config);
    return config;
}

std::shared_ptr<ChallengeDatabaseSO> ChallengeDatabaseSO::Load(const std::filesystem::path& folder) {
    auto database = std::make_shared<ChallengeDatabaseSO>();
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a folder that cannot be opened does not throw: the loop sees no entries
    // and an empty database is returned.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        // A bare "ChallengeConfig.json" names no kind and is passed over.
        if (file.size() > kFileSuffix.size() && file.ends_with(kFileSuffix))
            names.push_back(file.substr(0, file.size() - std::string_view(".json").size()));
    }
    if (error) engine::Log::Error("Challenges: cannot list '{}': {}", folder.string(), error.message());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (std::shared_ptr<ChallengeConfigSO> config = ChallengeConfigSO::Load(folder, name))
            database->Challenges.push_back(std::move(config));
    }
    return database;
}

}  // namespace game
