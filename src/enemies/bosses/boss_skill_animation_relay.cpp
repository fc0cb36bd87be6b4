/*
 * Binds the relay to its boss and forwards events to it: Bind picks the boss, OnCloned moves the
 * reference over to a copy, and Raise hands an event on while a boss is bound.
 */
#include "enemies/bosses/boss_skill_animation_relay.h"

#include "enemies/bosses/enemy_boss_skill_control.h"
#include "engine/scene/game_object.h"

namespace game {

BossSkillAnimationRelay::BossSkillAnimationRelay() {
    using Self = BossSkillAnimationRelay;
    // These three handlers override nothing in the base relay, so they are registered by name
    // here.
    RegisterAnimationEvent("UnlockRotation", &Self::UnlockRotation);
    RegisterAnimationEvent("OnStartFireBreath", &Self::OnStartFireBreath);
    RegisterAnimationEvent("OnSkillEnded", &Self::OnSkillEnded);
}

void BossSkillAnimationRelay::OnCloned(const engine::CloneMap& clones) {
    EnemyImportedAnimationActions::OnCloned(clones);
    boss = clones.Remap(boss);
}

void BossSkillAnimationRelay::Bind(BaseEnemyControl* enemy) {
    EnemyImportedAnimationActions::Bind(enemy);
    auto* typed = dynamic_cast<EnemyBossSkillControl*>(enemy);
    if (typed == nullptr) typed = gameObject()->GetComponentInParent<EnemyBossSkillControl>(true);
    // Stored even when null, so binding again without a boss to be found drops the former one.
    boss = typed;
    LogTypedOwnerBindingFailure(enemy, typed);
}

EnemyBossSkillControl* BossSkillAnimationRelay::Boss() const {
    return boss.Get();
}

void BossSkillAnimationRelay::Raise(BossAnimEvent animEvent) {
    if (EnemyBossSkillControl* bound = boss.Get()) bound->OnBossAnimationEvent(animEvent);
}

}  // namespace game
