#include "run/modes/challenge_run_start.h"

#include <string>
#include <utility>

#include "challenges/challenge_config_so.h"
#include "challenges/challenge_progress_service.h"
#include "challenges/challenge_type_name.h"
#include "engine/platform/log.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_factory.h"

namespace game {

bool StartChallengeRun(GameplayManager& gameplay, std::shared_ptr<const ChallengeConfigSO> config,
                       int32_t difficulty) {
    if (!config) return false;
    std::unique_ptr<RunModeBase> made = RunModeFactory::Get(static_cast<RunModeType>(config->ChallengeType));
    auto* mode = dynamic_cast<ChallengeRunModeBase*>(made.get());
    if (mode == nullptr) return false;
    const bool firstClear = ChallengeProgressService::IsFirstClear(config.get(), difficulty);
    mode->SetUpData(config, difficulty, firstClear, false);
    const std::string name = ChallengeTypeName(config->ChallengeType);
    if (!mode->ResolveStage() ||
        !ChallengeProgressService::IsDifficultyUnlocked(config.get(), mode->Difficulty()) ||
        !ChallengeProgressService::CanStartRun(config.get())) {
        engine::Log::Warning("Challenge {} difficulty {} cannot start: no stage, locked or no attempt left",
                             name, mode->Difficulty());
        return false;
    }
    gameplay.SetRunMode(std::move(made));
    if (gameplay.StartNewRun("challenge")) return true;
    gameplay.SetRunMode(nullptr);
    return false;
}

}  // namespace game
