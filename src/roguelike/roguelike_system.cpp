#include "roguelike/roguelike_system.h"

#include "core/game_event_bus.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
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
