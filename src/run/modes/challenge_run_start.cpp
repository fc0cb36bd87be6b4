/*
 * Builds and checks the challenge's mode completely before changing the run manager, so a request
 * refused during those checks leaves its current mode and state alone. Only then is an ended run
 * left, the mode installed and the run started.
 */
#include "run/modes/challenge_run_start.h"

#include <memory>
#include <utility>

#include "challenges/challenge_config_so.h"
#include "challenges/challenge_type_name.h"
#include "engine/platform/log.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_factory.h"

namespace game {

bool StartChallengeRun(GameplayManager& gameplay, const ChallengeRunRequest& request) {
    if (!request.Config) return false;
    const GameplayState state = gameplay.CurrentState();
    if (state != GameplayState::MainMenu && state != GameplayState::EndGame) {
        // The run in progress keeps its own mode.
        engine::Log::Warning("Challenge run: not started while a run is in progress");
        return false;
    }
    std::unique_ptr<RunModeBase> made = RunModeFactory::Get(static_cast<RunModeType>(request.RunModeType));
    // Null both when the factory made nothing and when it made a mode that is not a challenge,
    // such as the campaign.
    auto* mode = dynamic_cast<ChallengeRunModeBase*>(made.get());
    if (mode == nullptr) return false;
    mode->SetUpData(request.Config, request.Difficulty, request.IsFirstClear, false);
    const std::string name = ChallengeTypeName(request.Config->ChallengeType);
    // Needs SetUpData first, since the stage is looked up from the config and difficulty.
    if (!mode->ResolveStage()) {
        engine::Log::Warning("Challenge {} difficulty {}: no stage to play", name, mode->Difficulty());
        return false;
    }
    // Leaving the ended run clears its mode, so the challenge's mode is set after that.
    if (state == GameplayState::EndGame) gameplay.ChangeState(GameplayState::MainMenu);
    // Ownership moves to the run manager, so mode is not used from here on; the last warning reads
    // the request instead.
    gameplay.SetRunMode(std::move(made));
    if (gameplay.StartNewRun(request.PlayType)) return true;
    gameplay.SetRunMode(nullptr);
    engine::Log::Warning("Challenge {} difficulty {}: the run manager refused the start", name,
                         request.Difficulty);
    return false;
}

}  // namespace game
