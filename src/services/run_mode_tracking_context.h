#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace game {

// What analytics are told about the kind of run: the game mode ("normal", "challenge" or "blitz"), the
// challenge type's lower-case name and the difficulty, the last two only for challenges.
class RunModeTrackingContext {
public:
    RunModeTrackingContext(std::string gameMode, std::optional<std::string> challengeType,
                           std::optional<int32_t> challengeDifficulty)
        : gameMode_(std::move(gameMode)),
          challengeType_(std::move(challengeType)),
          challengeDifficulty_(challengeDifficulty) {}

    static RunModeTrackingContext Normal() { return {"normal", std::nullopt, std::nullopt}; }

    const std::string& GameMode() const { return gameMode_; }
    const std::optional<std::string>& ChallengeType() const { return challengeType_; }
    std::optional<int32_t> ChallengeDifficulty() const { return challengeDifficulty_; }

    bool operator==(const RunModeTrackingContext&) const = default;

private:
    std::string gameMode_;
    std::optional<std::string> challengeType_;
    std::optional<int32_t> challengeDifficulty_;
};

}  // namespace game
