#pragma once

#include <functional>
#include <memory>

#include "core/mono_singleton.h"
#include "run/modes/pre_run_upgrade_rule.h"

namespace game {

class StatUpgradeDatabaseSO;

// The level-up offer system of the run: after each level-up shockwave it offers the level's cards and
// resumes the run when the offer closes. No cards exist yet, so every offer closes at once. The main scene
// holds one; callers skip it when it is absent. Main thread only.
class RoguelikeSystem : public MonoSingleton<RoguelikeSystem> {
public:
    // The stat upgrade table; none gives the level-up sequence its default timings.
    std::shared_ptr<StatUpgradeDatabaseSO> StatDatabase;

    void OnEnable() override;
    void OnDisable() override;

    // Whether level-ups stop the run for an offer.
    bool IsLogicEnabled() const { return logicEnabled_; }
    // Switching drops the hero's queued level-up sequences (ending a running one).
    void SetLogicEnabled(bool enabled);
    // Clears the offer state for a new run, without resuming anything.
    void ResetSystem();
    // Shows the pre-run offer for an enabled rule and calls onCompleted once it is done; false when nothing
    // is shown (always, while there are no cards).
    bool TryStartPreRunUpgrades(const PreRunUpgradeRule& rule, std::function<void()> onCompleted);
    // Marks the current offer closed and resumes the run; nothing without an open offer.
    void NotifyOfferClosed();
    bool IsOfferOpen() const { return offerOpen_; }

private:
    void OnPlayerLevelUpShockwaveFinished(int level);

    bool logicEnabled_ = true;
    bool offerOpen_ = false;
    bool subscribed_ = false;
};

}  // namespace game
