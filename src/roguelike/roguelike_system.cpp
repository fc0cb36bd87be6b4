#include "roguelike/roguelike_system.h"

#include "core/game_event_bus.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "roguelike/roguelike_offer_system.h"
#include "roguelike/stat_upgrade_database_so.h"
#include "run/gameplay_manager.h"

namespace game {

void RoguelikeSystem::OnEnable() {
    if (subscribed_) return;
    subscribed_ = true;
    GameEventManager::OnPlayerLevelUpShockwaveFinished +=
        MulticastDelegate<int>::Handler::Bind<&RoguelikeSystem::OnPlayerLevelUpShockwaveFinished>(this);
}

void RoguelikeSystem::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    GameEventManager::OnPlayerLevelUpShockwaveFinished -=
        MulticastDelegate<int>::Handler::Bind<&RoguelikeSystem::OnPlayerLevelUpShockwaveFinished>(this);
}

void RoguelikeSystem::SetLogicEnabled(bool enabled) {
    if (logicEnabled_ == enabled) return;
    logicEnabled_ = enabled;
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    if (PlayerGameplayStats* stats = hero != nullptr ? hero->GameplayStats() : nullptr)
        stats->CancelPendingLevelUpOfferInterruption();
}

void RoguelikeSystem::ResetSystem() {
    offerOpen_ = false;
    offerHero_ = nullptr;
    rerollAdsCount_ = 0;
    claimAllAdsCount_ = 0;
}

bool RoguelikeSystem::TryGenerateRerollOffer(std::vector<RoguelikeCard>& cards, int picksPerOffer) {
    cards.clear();
    if (!offerHero_ || offerHero_->GetCombatStats() == nullptr)
        offerHero_ = engine::Ref<PlayerControl>(GP_Utitlities::GetPlayerControl());
    if (!offerHero_ || offerHero_->GetCombatStats() == nullptr || !offerSystem) return false;
    cards = offerSystem->GenerateOffer(*offerHero_, picksPerOffer);
    return cards.size() == 3;
}

bool RoguelikeSystem::HasEmptySkillSlot(PlayerControl* player) const {
    if (player == nullptr || !offerSystem || player->GetCombatStats() == nullptr) return true;
    return offerSystem->CountEmptySkillSlots(*player) > 0;
}

void RoguelikeSystem::IncrementRerollAdsCount() {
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

bool RoguelikeSystem::TryStartPreRunUpgrades(const PreRunUpgradeRule& /*rule*/,
                                             std::function<void()> /*onCompleted*/) {
    return false;
}

void RoguelikeSystem::NotifyOfferClosed() {
    if (!offerOpen_) return;
    offerOpen_ = false;
    if (engine::Ref<GameplayManager> manager = GameplayManager::Instance())
        manager->ResumeGameplayFromRoguelikeOffer();
}

void RoguelikeSystem::OnPlayerLevelUpShockwaveFinished(int /*level*/) {
    // The level's offer has no cards to show: it closes at once.
    offerOpen_ = true;
    NotifyOfferClosed();
}

}  // namespace game
