/*
 * Fires a fan of arrows in one call: Activate works out damage and aim once, turns the result of
 * ArrowAngles into directions and launches one projectile per angle. The arrows share one
 * VolleyCast through their callbacks, where MarkHit records an enemy and CanHit then refuses it to
 * the others. Each Activate makes a new record, so a later volley can hit the same enemies again.
 */
#include "skills/heroes/volley_skill.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"

namespace game {

std::vector<SkillDisplayStat> VolleySkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Damage", damageMultiplier * 100.0f, "%"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s"),
            SkillDisplayStat("Arrows", static_cast<float>(arrowCount), "x"),
            SkillDisplayStat("Spread", spreadAngle, "°")};
}

void VolleyCast::MarkHit(const BaseEnemyControl* enemy) {
    if (CanHit(enemy)) hit_.push_back(enemy);
}

bool VolleyCast::CanHit(const BaseEnemyControl* enemy) const {
    return std::ranges::find(hit_, enemy) == hit_.end();
}

std::vector<float> VolleySkillLogic::ArrowAngles(int arrowCount, float spreadAngle) {
    if (arrowCount < 2) return {0.0f};
    // Capped before the step is computed, so a capped fan still covers the whole spread.
    arrowCount = std::min(arrowCount, kMaxSkillCount);
    std::vector<float> angles;
    angles.reserve(static_cast<size_t>(arrowCount));
    // n arrows leave n − 1 gaps, and the early return above keeps a single arrow from dividing by
    // 0. 7 arrows over 60 degrees step by 10, from −30 to 30.
    const float step = spreadAngle / static_cast<float>(arrowCount - 1);
    for (int i = 0; i < arrowCount; ++i) angles.push_back(step * static_cast<float>(i) - spreadAngle / 2.0f);
    return angles;
}

void VolleySkillLogic::Activate() {
    const CombatStats* stats = GetCombatStats();
    const VolleySkill* config = Config();
    PlayerControl* player = Player();
    if (stats == nullptr || config == nullptr || player == nullptr) return;
    if (engine::Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlayOneShot(AudioClipName::sfx_skill_volley);
    // Owned by the arrows' callbacks: it lives as long as one of them flies.
    const auto cast = std::make_shared<VolleyCast>();
    const float damage = config->GetHitDamage(stats, Runtime());
    const engine::Vector3 aim = player->GetLockedAttackDirection();
    const engine::Vector3 origin = player->ProjectileSpawnPosition();
    for (const float angle : ArrowAngles(config->ArrowCount(), config->SpreadAngle())) {
        // The turn is about the vertical axis only, so the fan spreads sideways around the aim.
        const engine::Vector3 direction = engine::VectorMath::Euler(0.0f, angle, 0.0f) * aim;
        Launch(
            origin, direction, damage, 1,
            [cast](BaseEnemyControl* enemy, engine::Vector3) { cast->MarkHit(enemy); },
            [cast](BaseEnemyControl* enemy) { return cast->CanHit(enemy); }, true);
    }
}

}  // namespace game
