#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "events/carnival/challenge_type.h"

namespace game {

class ChallengeConfigSO;

// Every challenge's configuration, as the game's configuration holder exposes it. Main thread.
class ChallengeDatabaseSO {
public:
    // Missing entries are skipped by the lookups.
    std::vector<std::shared_ptr<ChallengeConfigSO>> Challenges;

    // config is emptied first; false for None or when no entry has the type; the first match otherwise.
    bool TryGetConfig(ChallengeType type, std::shared_ptr<ChallengeConfigSO>& config) const;
    // The configuration TryGetConfig finds, or none.
    std::shared_ptr<ChallengeConfigSO> GetConfig(ChallengeType type) const;

    // Every "*ChallengeConfig.json" of the content folder, in name order; an unfit file is logged and
    // left out.
    static std::shared_ptr<ChallengeDatabaseSO> Load(const std::filesystem::path& folder);
};

}  // namespace game
