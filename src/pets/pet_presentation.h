#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "pets/pet_command_result.h"

namespace game {

enum class StatsType : int32_t;
struct PetBonusDefinition;
struct PetEquippedBonusDefinition;

// The pets' display lines for bonuses and the feedback popup of a failed command. Stateless.
class PetPresentation {
public:
    PetPresentation() = delete;

    // Without a description "Stat: +12.5%" ("-" for the attack interval), at most two decimals in the
    // current culture; otherwise the description's localised text with the percent as its placeholder.
    static std::string BonusText(StatsType stat, float percent, const std::string& description);
    static std::string BonusText(const PetEquippedBonusDefinition& bonus);
    static std::string BonusText(const PetBonusDefinition& bonus);
    // The fixed feedback text of a failure; empty for a success.
    static std::string FailureText(const PetCommandResult& result);
    // The feedback popup of a failure; nothing for a success.
    static void ShowResult(const PetCommandResult& result);
    // Awaits the command, then ShowResult; never fails.
    static engine::Task<void> Handle(engine::Task<PetCommandResult> command);
};

}  // namespace game
