/*
 * Turns level-ups and pre-run rounds into card offers that hold the run paused while they are
 * open. Level-ups arrive by event, wait in a queue and are drawn one at a time through the offer
 * system; pre-run rounds count down first and hold that queue back. Update drives both by watching
 * the run state: once the run is in Loop again, the open offer has ended and the next round or
 * level may follow. When no popup can be shown, the fallback choice resumes the run, which leads
 * Update to the same point.
 */
#include "roguelike/roguelike_system.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "core/game_event_bus.h"
#include "engine/platform/log.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "roguelike/roguelike_offer_popup.h"
#include "roguelike/roguelike_offer_system.h"
#include "roguelike/stat_upgrade_database_so.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_group.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// A draw must give exactly this many cards to be shown; an offer of one or two cards counts as a
// failed draw.
constexpr int kShownOfferCardCount = 3;
constexpr int kLevelUpOfferPicks = 1;

bool OfferHasThreeCards(const std::vector<RoguelikeCard>& cards) {
    return static_cast<int>(cards.size()) == kShownOfferCardCount;
}

// The group's offer popup layer, or null.
RoguelikeOfferPopup* OfferPopupOf(LayerGroup* group) {
    // Stays null without a group, and the cast of a null or differently typed layer gives null
    // too, so callers need a single check.
    LayerBase* layer = nullptr;
    if (group != nullptr) group->GetLayerBase(LayerType::PopupRogueLikeLayer, layer);
    return dynamic_cast<RoguelikeOfferPopup*>(layer);
}

// Without a gameplay manager the run counts as not looping, so Update neither advances a round nor
// ends an offer.
bool OfferRunIsInLoop() {
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    return manager && manager->CurrentState() == GameplayState::Loop;
}

}  // namespace

void RoguelikeSystem::OnEnable() {
    // The flag keeps a repeated enable from adding a second pair of handlers, which would queue
    // each level twice.
    if (subscribed_) return;
    subscribed_ = true;
    GameEventManager::OnPlayerLevelUpShockwaveFinished +=
        MulticastDelegate<int>::Handler::Bind<&RoguelikeSystem::OnPlayerLevelUp>(this);
    GameplayManager::OnWaveStarted +=
        MulticastDelegate<int>::Handler::Bind<&RoguelikeSystem::OnWaveStarted>(this);
}

void RoguelikeSystem::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    GameEventManager::OnPlayerLevelUpShockwaveFinished -=
        MulticastDelegate<int>::Handler::Bind<&RoguelikeSystem::OnPlayerLevelUp>(this);
    GameplayManager::OnWaveStarted -=
        MulticastDelegate<int>::Handler::Bind<&RoguelikeSystem::OnWaveStarted>(this);
}

void RoguelikeSystem::Start() {
    if (offerSystem) offerSystem->Start();
}

void RoguelikeSystem::Update() {
    if (!logicEnabled_) return;
    // The pending flag drops before the advance, because showing the next round raises it again;
    // clearing it afterwards would stall the rounds. The return leaves queued levels to a later
    // Update.
    if (preRunAdvancePending_ && OfferRunIsInLoop()) {
        preRunAdvancePending_ = false;
        AdvancePreRunUpgrades();
        return;
    }
    if (preRunRoundsLeft_ >= 1) return;
    // An offer that ended without notice: the run is back in its loop.
    if (isOfferShowing_ && OfferRunIsInLoop()) isOfferShowing_ = false;
    TryShowNextOffer();
}

void RoguelikeSystem::SetLogicEnabled(bool enabled) {
    // Only a real change has effects, and enabling merely lifts the block: levels forgotten while
    // disabling do not come back.
    if (logicEnabled_ == enabled) return;
    logicEnabled_ = enabled;
    if (enabled) return;
    pendingLevelUps_.clear();
    PlayerControl* hero = offerHero_ ? offerHero_.Get() : GP_Utitlities::GetPlayerControl();
    if (PlayerGameplayStats* stats = hero != nullptr ? hero->GameplayStats() : nullptr)
        stats->CancelPendingLevelUpOfferInterruption();
    // Only level-up offers raise isOfferShowing_, so an open pre-run round is left as it is here.
    if (!isOfferShowing_) return;
    isOfferShowing_ = false;
    if (RoguelikeOfferPopup* popup = RoguelikeOfferPopup::ActiveInstance()) {
        popup->CancelOffer();
    } else {
        ResumeRunFromPause();
    }
}

// logicEnabled_ and the event subscriptions outlive the reset. With offerHero_ cleared, the next
// level-up or draw looks up the registered hero again.
void RoguelikeSystem::ResetSystem() {
    rerollAdsCount_ = 0;
    claimAllAdsCount_ = 0;
    if (offerSystem) offerSystem->ResetStatDatabase();
    offerHero_ = nullptr;
    pendingLevelUps_.clear();
    onPreRunComplete_ = nullptr;
    isOfferShowing_ = false;
    preRunRoundsLeft_ = 0;
    preRunAdvancePending_ = false;
}

bool RoguelikeSystem::CanShowOffer(GameplayState state) {
    return state == GameplayState::Loop || state == GameplayState::Pause;
}

void RoguelikeSystem::OnPlayerLevelUp(int level) {
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    // A level reached in any state other than Loop or Pause, or in a mode without combat
    // progression, is dropped here and not queued for later.
    if (!logicEnabled_ || !manager || !CanShowOffer(manager->CurrentState()) ||
        !manager->RunMode().AllowsCombatProgression())
        return;
    if (!offerHero_) offerHero_ = engine::Ref<PlayerControl>(GP_Utitlities::GetPlayerControl());
    if (!offerHero_ || offerHero_->GetCombatStats() == nullptr) return;
    pendingLevelUps_.push_back(level);
    TryShowNextOffer();
}

void RoguelikeSystem::TryShowNextOffer() {
    // Level-ups wait for the pre-run rounds to end, so that one popup shows one offer at a time.
    if (isOfferShowing_ || preRunRoundsLeft_ >= 1 || pendingLevelUps_.empty() || !offerHero_ ||
        offerHero_->GetCombatStats() == nullptr)
        return;
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    if (!manager) return;
    // An open settings layer only postpones the offer: the level is still queued at this point,
    // and Update tries again.
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance();
        layers && layers->IsSettingIngameLayerOpenOrOpening())
        return;
    if (!CanShowOffer(manager->CurrentState())) return;
    // From here on the level is used up, whether or not the draw below gives three cards.
    pendingLevelUps_.pop_front();
    isOfferShowing_ = true;
    // Update reads Loop together with isOfferShowing_ as an offer that has ended, so the run has
    // to leave Loop before the popup appears; otherwise the next level could open over this one.
    PauseRunInLoop();
    if (offerSystem) {
        const std::vector<RoguelikeCard> cards = offerSystem->GenerateOffer(*offerHero_, kLevelUpOfferPicks);
        if (OfferHasThreeCards(cards)) {
            ShowRogueLikePopup(cards);
            return;
        }
    }
    // The level is spent without an offer.
    isOfferShowing_ = false;
    ResumeRunFromPause();
}

bool RoguelikeSystem::TryStartPreRunUpgrades(const PreRunUpgradeRule& rule,
                                             std::function<void()> onComplete) {
    // A refusal here changes nothing, so rounds already running keep their rule and their
    // callback.
    if (!rule.IsEnabled() || preRunRoundsLeft_ >= 1 || !logicEnabled_ || !GameplayManager::Instance())
        return false;
    preRunRule_ = rule;
    // Set before the first draw, since the round number shown is worked out from it.
    preRunRoundsLeft_ = rule.Rounds;
    onPreRunComplete_ = std::move(onComplete);
    if (TryShowPreRunOffer()) return true;
    preRunRoundsLeft_ = 0;
    onPreRunComplete_ = nullptr;
    return false;
}

// Draws and shows the current round. A failed draw leaves the run state and the pending flag
// untouched, and the caller decides how the sequence ends.
bool RoguelikeSystem::TryShowPreRunOffer() {
    std::vector<RoguelikeCard> cards;
    if (!TryGenerateRerollOffer(cards, preRunRule_.PicksPerRound)) return false;
    PauseRunInLoop();
    // Tells Update to count this round as done as soon as the run is in Loop again, whether the
    // popup or the fallback choice resumed it.
    preRunAdvancePending_ = true;
    // With 3 rounds, 3 left gives round 3 - 3 + 1 = 1, and 1 left gives round 3.
    ShowRogueLikePopup(cards, preRunRule_.PicksPerRound, preRunRule_.Rounds - preRunRoundsLeft_ + 1,
                       preRunRule_.Rounds);
    return true;
}

void RoguelikeSystem::AdvancePreRunUpgrades() {
    preRunRoundsLeft_ = std::max(preRunRoundsLeft_ - 1, 0);
    // When a later round cannot be drawn, the remaining rounds are skipped and the sequence
    // finishes normally, so the completion callback still runs.
    if (preRunRoundsLeft_ >= 1 && TryShowPreRunOffer()) return;
    FinishPreRunUpgrades();
}

void RoguelikeSystem::FinishPreRunUpgrades() {
    preRunRoundsLeft_ = 0;
    // The callback is taken out of the member and the count is already 0 before it runs, so it can
    // start a new sequence without its callback being wiped afterwards.
    std::function<void()> onComplete = std::exchange(onPreRunComplete_, nullptr);
    if (onComplete) onComplete();
}

// Only lowers the flag; the next queued level is offered by a later Update or level-up.
void RoguelikeSystem::NotifyOfferClosed() {
    isOfferShowing_ = false;
}

bool RoguelikeSystem::TryGenerateRerollOffer(std::vector<RoguelikeCard>& cards, int picksPerOffer) {
    cards.clear();
    // A remembered hero who has no statistics is replaced as well, not just a missing one.
    if (!offerHero_ || offerHero_->GetCombatStats() == nullptr)
        offerHero_ = engine::Ref<PlayerControl>(GP_Utitlities::GetPlayerControl());
    if (!offerHero_ || offerHero_->GetCombatStats() == nullptr || !offerSystem) return false;
    // A short draw stays in cards although the result is false, so callers may use the cards only
    // on true.
    cards = offerSystem->GenerateOffer(*offerHero_, picksPerOffer);
    return OfferHasThreeCards(cards);
}

void RoguelikeSystem::ShowRogueLikePopup(const std::vector<RoguelikeCard>& cards) {
    ShowRogueLikePopup(cards, kLevelUpOfferPicks, 0, 0);
}

void RoguelikeSystem::ShowRogueLikePopup(const std::vector<RoguelikeCard>& cards, int picksPerOffer,
                                         int roundNumber, int totalRounds) {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) {
        ShowLayerGroupDataPtr group =
            LayerGroupBuilder::Build(LayerGroupType::Popup, LayerType::PopupRogueLikeLayer);
        // The cards are captured by value because the group is shown asynchronously and the
        // caller's vector may be gone by then.
        group->OnInitData = [cards, picksPerOffer, roundNumber, totalRounds](LayerGroup* shown) {
            if (RoguelikeOfferPopup* popup = OfferPopupOf(shown))
                popup->SetupOffer(cards, picksPerOffer, roundNumber, totalRounds);
        };
        // A group shown without the popup would leave the run paused for good: it closes and the first
        // picks apply.
        group->OnShowComplete = [self = engine::Ref<RoguelikeSystem>(this), layers,
                                 weakGroup = std::weak_ptr<ShowLayerGroupData>(group), cards,
                                 picksPerOffer](LayerGroup* shown) {
            if (OfferPopupOf(shown) != nullptr) return;
            engine::Log::Error("RoguelikeSystem: the offer popup layer is missing; the first picks apply");
            // The callback is stored in the group itself, so it holds the group weakly; a shared
            // pointer would make the group own itself and never be freed.
            if (const ShowLayerGroupDataPtr missing = weakGroup.lock(); missing && layers)
                layers->TryCloseTopLayerGroup(missing);
            if (self) self->ApplyFallbackChoice(cards, picksPerOffer);
        };
        layers->ShowGroupLayerAsync(std::move(group));
        return;
    }
    // Without a layer manager, a popup that is already live is filled directly and shown through
    // its own layer.
    if (RoguelikeOfferPopup* popup = RoguelikeOfferPopup::ActiveInstance()) {
        popup->SetupOffer(cards, picksPerOffer, roundNumber, totalRounds);
        if (auto* layer = dynamic_cast<LayerBase*>(popup)) layer->ShowLayerAsync();
        return;
    }
    ApplyFallbackChoice(cards, picksPerOffer);
}

void RoguelikeSystem::ApplyFallbackChoice(const std::vector<RoguelikeCard>& cards, int picksPerOffer) {
    if (cards.empty()) return;
    // Picks are kept between 1 and the number of cards: 0 becomes 1, and 5 picks of 3 cards become
    // 3.
    const int picks = picksPerOffer < 1 ? 1 : std::min(picksPerOffer, static_cast<int>(cards.size()));
    PlayerControl* hero = offerHero_ ? offerHero_.Get() : GP_Utitlities::GetPlayerControl();
    if (CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr) {
        for (int index = 0; index < picks; ++index) {
            // The position decides, so a skill card uses up its pick without effect: one pick from
            // skill, stat, stat applies nothing.
            if (const auto* card = std::get_if<HeroStatCardData>(&cards[static_cast<size_t>(index)]))
                stats->ApplyStatUpgrade(&card->UpgradeInfo());
        }
    }
    ResumeRunFromPause();
}

bool RoguelikeSystem::HasEmptySkillSlot(PlayerControl* player) const {
    if (player == nullptr || !offerSystem || player->GetCombatStats() == nullptr) return true;
    return offerSystem->CountEmptySkillSlots(*player) > 0;
}

void RoguelikeSystem::IncrementRerollAdsCount() {
    // The count stops at the limit, so with a limit of 0, as without a generator, it never rises.
    if (rerollAdsCount_ < RerollAdsLimitPerPlay()) ++rerollAdsCount_;
}

void RoguelikeSystem::IncrementClaimAllAdsCount() {
    if (claimAllAdsCount_ < ClaimAllAdsLimitPerPlay()) ++claimAllAdsCount_;
}

int RoguelikeSystem::RerollAdsLimitPerPlay() const {
    return offerSystem ? offerSystem->RerollAdsLimitPerPlay() : 0;
}

int RoguelikeSystem::ClaimAllAdsLimitPerPlay() const {
    return offerSystem ? offerSystem->ClaimAllAdsLimitPerPlay() : 0;
}

int RoguelikeSystem::RerollGemCost() const {
    return offerSystem ? offerSystem->RerollGemCost() : 0;
}

int RoguelikeSystem::ClaimAllGemCost() const {
    return offerSystem ? offerSystem->ClaimAllGemCost() : 0;
}

std::shared_ptr<StatUpgradeDatabaseSO> RoguelikeSystem::StatDatabase() const {
    return offerSystem ? offerSystem->StatDatabase() : nullptr;
}

void RoguelikeSystem::OnWaveStarted(int waveNumber) {
    if (offerSystem) offerSystem->OnWaveStarted(waveNumber);
}

void RoguelikeSystem::ResumeRunFromPause() {
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    if (manager && manager->CurrentState() == GameplayState::Pause) manager->ResumeGameplay();
}

void RoguelikeSystem::PauseRunInLoop() {
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    if (manager && manager->CurrentState() == GameplayState::Loop) manager->PauseGameplay();
}

}  // namespace game
