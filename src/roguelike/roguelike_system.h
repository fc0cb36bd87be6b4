#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/mono_singleton.h"
#include "roguelike/roguelike_card.h"
#include "run/modes/pre_run_upgrade_rule.h"

namespace game {

class PlayerControl;
class RoguelikeOfferSystem;
class StatUpgradeDatabaseSO;

// The level-up offer system of the run: after each level-up shockwave it offers the level's cards and
// resumes the run when the offer closes. No cards exist yet, so every offer closes at once. The main scene
// holds one; callers skip it when it is absent. Main thread only.
class RoguelikeSystem : public MonoSingleton<RoguelikeSystem> {
public:
    // The stat upgrade table; none gives the level-up sequence its default timings.
    std::shared_ptr<StatUpgradeDatabaseSO> StatDatabase;
    // The card generator; without one no offer is made.
    std::shared_ptr<RoguelikeOfferSystem> offerSystem;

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

    // A fresh offer for the offer's hero (the registered hero when it has none) into cards, which is
    // emptied first; true when it holds exactly three cards.
    bool TryGenerateRerollOffer(std::vector<RoguelikeCard>& cards, int picksPerOffer);
    // True without a player, generator or statistics; else whether the player has an empty skill slot.
    bool HasEmptySkillSlot(PlayerControl* player) const;

    // Rewarded ads spent on rerolls and on claim-all this run; each stops at its limit.
    int RerollAdsCount() const { return rerollAdsCount_; }
    int ClaimAllAdsCount() const { return claimAllAdsCount_; }
    void IncrementRerollAdsCount();
    void IncrementClaimAllAdsCount();
    // The generator's configuration; 0 without a generator.
    int RerollAdsLimitPerPlay() const;
    int ClaimAllAdsLimitPerPlay() const;
    int RerollGemCost() const;
    int ClaimAllGemCost() const;

private:
    void OnPlayerLevelUpShockwaveFinished(int level);

    bool logicEnabled_ = true;
    engine::Ref<PlayerControl> offerHero_;
    int rerollAdsCount_ = 0;
    int claimAllAdsCount_ = 0;
    bool offerOpen_ = false;
    bool subscribed_ = false;
};

}  // namespace game
