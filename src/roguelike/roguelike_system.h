#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/mono_singleton.h"
#include "roguelike/roguelike_card.h"
#include "run/gameplay_state.h"
#include "run/modes/pre_run_upgrade_rule.h"

namespace game {

class PlayerControl;
class RoguelikeOfferSystem;
class StatUpgradeDatabaseSO;

// The level-up offers of a run: each level the hero reaches is queued and offered as three cards once the
// run loops (or is paused) and no other offer is open; challenge runs first play rounds of pre-run offers.
// An open offer keeps the run paused; the run resumes only from Pause. The main scene holds one; callers
// skip it when it is absent. Main thread only.
class RoguelikeSystem : public MonoSingleton<RoguelikeSystem> {
public:
    // The card generator; without one no offer is made.
    std::shared_ptr<RoguelikeOfferSystem> offerSystem;

    void OnEnable() override;
    void OnDisable() override;
    // Readies the generator's tables.
    void Start() override;
    // Advances the pre-run rounds, then offers the next queued level, while the logic is enabled.
    void Update() override;

    // Whether level-ups stop the run for an offer.
    bool IsLogicEnabled() const { return logicEnabled_; }
    // Disabling forgets the queued levels, drops the hero's pending level-up sequences and ends an open
    // level-up offer (cancelling the popup, or resuming the run without one).
    void SetLogicEnabled(bool enabled);
    // Clears the offer state and the ad counts for a new run, without resuming anything.
    void ResetSystem();
    // True for the states offers are made in: Loop and Pause.
    static bool CanShowOffer(GameplayState state);

    // Queues the level reached and tries to offer it at once.
    void OnPlayerLevelUp(int level);
    // Offers the next queued level when nothing is open and the run can take it.
    void TryShowNextOffer();
    // Shows rule.Rounds rounds of offers and runs onComplete after the last one closed; false (onComplete
    // dropped) when the rule is not enabled, rounds are already running or the first round cannot be
    // drawn, so that the caller goes on at once.
    bool TryStartPreRunUpgrades(const PreRunUpgradeRule& rule, std::function<void()> onComplete);
    // The run orchestrator resumed the run after an offer.
    void NotifyOfferClosed();
    // A level-up offer is open.
    bool IsOfferShowing() const { return isOfferShowing_; }
    // The hero the offers are made for.
    PlayerControl* OfferHero() const { return offerHero_.Get(); }
    // Levels reached and not offered yet.
    int PendingLevelUpCount() const { return static_cast<int>(pendingLevelUps_.size()); }
    // Pre-run rounds still to show, the open one included.
    int PreRunRoundsLeft() const { return preRunRoundsLeft_; }

    // A fresh offer for the offer's hero (the registered hero when it has none) into cards, which is
    // emptied first; true when it holds exactly three cards.
    bool TryGenerateRerollOffer(std::vector<RoguelikeCard>& cards, int picksPerOffer);
    // A level-up offer: one pick, round 0 of 0.
    void ShowRogueLikePopup(const std::vector<RoguelikeCard>& cards);
    // Through the layer manager, else the live popup, else the fallback choice (also when the layer
    // manager's group comes without the popup).
    void ShowRogueLikePopup(const std::vector<RoguelikeCard>& cards, int picksPerOffer, int roundNumber,
                            int totalRounds);
    // With no screen to pick on: the stat cards among the first picks (at least one) are applied, then
    // the run resumes.
    void ApplyFallbackChoice(const std::vector<RoguelikeCard>& cards, int picksPerOffer);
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
    // The generator's stat table in force; none without a generator.
    std::shared_ptr<StatUpgradeDatabaseSO> StatDatabase() const;

private:
    bool TryShowPreRunOffer();
    void AdvancePreRunUpgrades();
    void FinishPreRunUpgrades();
    void OnWaveStarted(int waveNumber);
    // Pause → Loop through the run orchestrator; any other state is left as it is.
    static void ResumeRunFromPause();
    // Loop → Pause; any other state is left as it is.
    static void PauseRunInLoop();

    bool logicEnabled_ = true;
    engine::Ref<PlayerControl> offerHero_;
    std::deque<int> pendingLevelUps_;
    bool isOfferShowing_ = false;
    int rerollAdsCount_ = 0;
    int claimAllAdsCount_ = 0;
    PreRunUpgradeRule preRunRule_;
    int preRunRoundsLeft_ = 0;
    bool preRunAdvancePending_ = false;
    std::function<void()> onPreRunComplete_;
    bool subscribed_ = false;
};

}  // namespace game
