/*
 * Resolves one boss strike: it picks the ground test for the configured shape, runs it against the
 * hero's live position and, on a hit, sends the damage through BossCombatUtility.
 */
#include "enemies/bosses/boss_hit_definition.h"

#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/i_boss_skill_host.h"
#include "enemies/enemy_hero_links.h"
#include "engine/scene/transform.h"

namespace game {

bool BossHitDefinition::Apply(IBossSkillHost& host, float skillRange) const {
    if (shape == BossHitShape::Always) {
        // The host handles this hit itself: no geometry, multiplier or knockback from this
        // definition is used, and the result is true even without a hero.
        host.ApplyAttackHit();
        return true;
    }
    // Needed because LivePlayerPosition falls back to a cached position, which could otherwise be
    // tested as if a hero stood there.
    if (!EnemyHeroLinks::HasPlayer()) return false;
    const engine::Transform* origin = host.Transform();
    if (origin == nullptr) return false;
    const engine::Vector3 point = BossCombatUtility::LivePlayerPosition();
    // Passed on as the source of the damage and used as the wedge's origin; box and cone still
    // measure from the host's transform.
    const engine::Vector3 attacker = fromEffectOrigin ? host.EffectPosition() : origin->position();
    const float reach = Reach(skillRange);
    bool inside = false;
    switch (shape) {
        case BossHitShape::ForwardBox:
            inside = BossCombatUtility::IsInsideForwardBox(origin, point, minRange, reach, damageSize);
            break;
        case BossHitShape::Cone:
            inside = BossCombatUtility::IsInsideCone(origin, point, reach, coneHalfAngle);
            break;
        case BossHitShape::ForwardWedge:
            inside = BossCombatUtility::IsInsideForwardWedge(
                attacker, origin->rotation() * engine::VectorMath::Forward, point, reach, damageSize);
            break;
        default:
            return false;
    }
    if (!inside) return false;
    BossCombatUtility::DamagePlayer(host, damageMultiplier, knockbackDistance, attacker);
    return true;
}

}  // namespace game
