#pragma once

#include <memory>
#include <string>

#include "core/mono_singleton.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/cancellation.h"
#include "run/gameplay_state.h"

namespace game {

class EnvironmentControl;
class StageConfigSO;
struct HeroConfig;

// Owner of the run; exists once the main scene is loaded. Callers skip it when it does not exist.
class GameplayManager : public MonoSingleton<GameplayManager> {
public:
    // The stage the next run plays; the start-up sequence sets it to the player's current stage.
    static inline std::shared_ptr<StageConfigSO> CurrentStageConfig;

    // The arena; may be unset.
    engine::Ref<EnvironmentControl> environmentControl;

    GameplayState CurrentState() const { return state_; }
    // Leaving MainMenu cancels the main-menu prewarm.
    void ChangeState(GameplayState state);
    // In MainMenu the token of a source made on first request; in any other state an already-cancelled one.
    engine::CancellationToken PrewarmCancellationToken();

    // Puts the hero in the arena: the given one, or the player's selected hero when none. The hero that
    // stands there already is moved back to the start; a different one is replaced.
    void SpawnPlayerInstance(const HeroConfig* heroOverride = nullptr);
    engine::GameObject* PlayerInstance() const { return playerInstance_.Get(); }
    int PlayerHeroId() const { return playerHeroId_; }

    // Begins a run of the current stage entered from playType ("home" from the main menu). False without
    // a current stage or outside the main menu.
    bool StartNewRun(const std::string& playType);
    const std::string& RunEntry() const { return runEntry_; }

    void OnDestroy() override;

private:
    void CancelPrewarm();

    GameplayState state_ = GameplayState::MainMenu;
    std::unique_ptr<engine::CancellationTokenSource> prewarmSource_;
    engine::Ref<engine::GameObject> playerInstance_;
    int playerHeroId_ = 0;
    std::string runEntry_;
};

}  // namespace game
