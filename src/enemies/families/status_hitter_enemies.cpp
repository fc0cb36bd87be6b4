/*
 * Each attack asks MeleeStatusHit whether the hero can be reached and does nothing if not. It then
 * builds a hit from the enemy's damage stat and its own effect fields and passes it to HitHero.
 * The variants differ in the effect they carry and in whether the hit includes the enemy's
 * position.
 */
#include "enemies/families/status_hitter_enemies.h"

#include "engine/scene/transform.h"

namespace game {

void EnemyFrozenHitter::PerformAttack() {
    if (!MeleeStatusHit::CanReachHero()) return;
    MeleeStatusHit::HitHero(MeleeStatusHit::Frozen(Stats().Damage, frozen, transform()->position()));
}

void EnemyEliteScorlion::PerformAttack() {
    if (!MeleeStatusHit::CanReachHero()) return;
    const engine::Vector3 position = transform()->position();
    MeleeStatusHit::HitHero(MeleeStatusHit::Frozen(Stats().Damage, frozen, position));
    // The first hit may have ended the hero's life: the poison follows only a hero still there.
    if (!MeleeStatusHit::CanReachHero()) return;
    // With 0 direct damage here, one attack applies Stats().Damage once, not twice.
    MeleeStatusHit::HitHero(MeleeStatusHit::Poison(0, poison, position));
}

void EnemyPoisonHitter::PerformAttack() {
    if (!MeleeStatusHit::CanReachHero()) return;
    MeleeStatusHit::HitHero(MeleeStatusHit::Poison(Stats().Damage, poison, engine::Vector3{0.0f}));
}

void EnemyDotHitter::PerformAttack() {
    if (!MeleeStatusHit::CanReachHero()) return;
    MeleeStatusHit::HitHero(MeleeStatusHit::Dot(Stats().Damage, effect, dot));
}

void EnemyEliteTusk::PerformAttack() {
    if (!MeleeStatusHit::CanReachHero()) return;
    MeleeStatusHit::HitHero(MeleeStatusHit::Poison(Stats().Damage, poison, transform()->position()));
}

}  // namespace game
