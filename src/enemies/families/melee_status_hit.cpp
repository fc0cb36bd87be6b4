/*
 * Builds the damage records for melee hits that carry a status, and passes them to the hero. Each
 * builder starts from the same plain enemy hit and adds its own status fields. Reach is a separate
 * question that the sending function does not ask, so callers check it first.
 */
#include "enemies/families/melee_status_hit.h"

#include "enemies/enemy_hero_links.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

DamageInfo EnemyHit(float damage, engine::Vector3 attackerPosition) {
    DamageInfo hit;
    hit.Damage = damage;
    hit.AttackerPosition = attackerPosition;
    hit.Source = DamageSource::EnemyAttack;
    return hit;
}

void SetDot(DamageInfo& hit, const DotHitFields& fields) {
    hit.DotDamage = fields.dotDamagePerSecond;
    hit.DotDuration = fields.dotDuration;
    // The status lasts exactly as long as its damage: a dotDuration of 2 sets both to 2.
    hit.StatusDuration = fields.dotDuration;
}

}  // namespace

namespace MeleeStatusHit {

DamageInfo Frozen(float damage, const FrozenHitFields& fields, engine::Vector3 attackerPosition) {
    DamageInfo hit = EnemyHit(damage, attackerPosition);
    hit.StatusEffect = PlayerStatusEffectType::Frozen;
    hit.StatusDuration = fields.freezeDuration;
    hit.AttackSpeedReductionPercent = fields.attackSpeedReductionPercent;
    return hit;
}

DamageInfo Poison(float damage, const PoisonHitFields& fields, engine::Vector3 attackerPosition) {
    DamageInfo hit = EnemyHit(damage, attackerPosition);
    hit.StatusEffect = PlayerStatusEffectType::Poison;
    SetDot(hit, fields.dot);
    // Marks the two colours below as supplied by this hit.
    hit.HasPoisonPalette = true;
    hit.PoisonColor = fields.poisonColor;
    hit.PoisonDeepColor = fields.poisonDeepColor;
    return hit;
}

DamageInfo Dot(float damage, PlayerStatusEffectType effect, const DotHitFields& fields) {
    // This kind takes no attacker position, so the zero vector stands in its place.
    DamageInfo hit = EnemyHit(damage, engine::Vector3{0.0f});
    hit.StatusEffect = effect;
    SetDot(hit, fields);
    return hit;
}

bool CanReachHero() {
    const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    // Without a manager no death sequence can be running, so the answer rests on the hero's
    // registration alone.
    if (manager && manager->IsPlayerDeathSequenceRunning()) return false;
    return EnemyHeroLinks::HasPlayer();
}

void HitHero(const DamageInfo& hit) {
    EnemyHeroLinks::Get().DamagePlayer(hit);
}

}  // namespace MeleeStatusHit

}  // namespace game
