#pragma once

#include <cstdint>
#include <memory>

#include "core/data_with_option.h"
#include "core/layer_type.h"
#include "core/reward_item.h"
#include "run/modes/enemy_scaling.h"
#include "run/modes/pre_run_upgrade_rule.h"
#include "run/modes/run_mode_type.h"
#include "services/run_mode_tracking_context.h"

namespace game {

class EndGameRewardConverter;
class StageConfigSO;
struct MapTemplate;

// The kind of run being played, asked by the run machinery at fixed points of a run. Every answer here
// is the campaign's behaviour; a mode overrides what differs. The slot order is part of the contract
// (challenge modes add their own operations after it). GameplayManager holds the current mode for one
// run; main thread only.
class RunModeBase : public DataWithOption<RunModeType> {
public:
    // 1. The stage this run plays; none when there is none to play.
    virtual std::shared_ptr<StageConfigSO> ResolveStage() = 0;
    // 2. The scaling of an enemy spawned in wave `waveIndex` (0 first).
    virtual EnemyScaling GetEnemyScaling(int32_t waveIndex) = 0;
    // 3. Kills count on the feature-unlock progression bar.
    virtual bool RecordsProgression() { return true; }
    // 4. False with a map from ResolveMapPrefab: that map is shown instead of the campaign's.
    virtual bool UsesCampaignMap() { return true; }
    // 5.
    virtual std::shared_ptr<MapTemplate> ResolveMapPrefab() { return nullptr; }
    // 6. The in-run screen.
    virtual LayerType GameplayLayerType() { return LayerType::GamePlayLayer; }
    // 7. Starting the run must prepare energy; the run does not start when that fails.
    virtual bool UsesEnergy() { return true; }
    // 8. False: collected experience is not credited and level-ups offer no upgrades.
    virtual bool AllowsCombatProgression() { return true; }
    // 9. The upgrade rounds before the first wave.
    virtual PreRunUpgradeRule GetPreRunUpgradeRule() { return PreRunUpgradeRule::None; }
    // 10. Multiplies the hero's damage at run start (negative counts as 0).
    virtual float PlayerDamageMultiplier() { return 1; }
    // 11. False: killed enemies drop nothing.
    virtual bool SpawnsEnemyDrops() { return true; }
    // 12. The main-menu stat upgrades apply to the hero's run stats.
    virtual bool UsesMainMenuUpgrades() { return true; }
    // 13. Pet bonuses apply and the pets fight.
    virtual bool UsesPets() { return true; }
    // 14. False: the hero makes no attacks.
    virtual bool HeroAttacks() { return true; }
    // 15. While the level loads: after the run state is reset, before the map is loaded.
    virtual void OnRunStarted() {}
    // 16. Every Loop frame, right after wave progression, with the gameplay delta time.
    virtual void OnRunUpdate(float /*deltaTime*/) {}
    // 17. True ends the run at once with `isLoss`; asked every frame after OnRunUpdate while no outcome
    // is decided and no death sequence runs.
    virtual bool TryGetForcedOutcome(bool& isLoss) {
        isLoss = false;
        return false;
    }
    // 18. The outcome of a run that ends without a forced one.
    virtual bool IsLoss(bool heroIsDead) { return heroIsDead; }
    // 19. At the end of a run, after its rewards are final; with `isLoss` true when it is abandoned.
    virtual void OnRunFinished(bool /*isLoss*/) {}
    // 20. Appends the mode's own end-screen rewards; nothing when `results` is null.
    virtual void GetEndGameRewards(bool /*isLoss*/, RewardList* /*results*/) {}
    // 21. Appends the first-clear bonus rewards; nothing when `results` is null.
    virtual void GetEndGameFirstClearRewards(bool /*isLoss*/, RewardList* /*results*/) {}
    // 22. The player claims the end screen, before the stage advances.
    virtual void OnRunClaimed(bool /*isLoss*/) {}
    // 23. A won run's claim advances the campaign stage.
    virtual bool AdvancesCampaignStage() { return true; }
    // 24. A won run's claim resets the stage's gold.
    virtual bool ResetsStageGold() { return true; }
    // 25. The converter of the end-of-run rewards; none converts nothing.
    virtual std::shared_ptr<EndGameRewardConverter> GetEndGameRewardConverter(bool /*isLoss*/) {
        return nullptr;
    }
    // 26. After the return from the end screen to the main menu.
    virtual void ShowReturnScreen() {}
    // 27. The mode shows a screen of its own on that return (the main menu is told before it shows).
    virtual bool ShowsOwnReturnScreen() { return false; }
    // 28. The level-up upgrade popup may offer its rewarded-advert action.
    virtual bool OpenRewardedActionRogueLike() { return true; }
    // 29. The analytics context of the run.
    virtual RunModeTrackingContext GetTrackingContext() { return RunModeTrackingContext::Normal(); }

protected:
    explicit RunModeBase(RunModeType modeType) : DataWithOption<RunModeType>(modeType) {}
};

}  // namespace game
