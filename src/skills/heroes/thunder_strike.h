#pragma once

#include <vector>

#include "core/combat/damage_info.h"
#include "core/sound/sound_manager.h"
#include "engine/platform/math.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/heroes/vfx_radius_scale.h"

namespace game {

class BaseEnemyControl;

// The strike effect of a thunder skill (one with the strike fields) at point, scaled from its template's
// base radius to radius, and the strike sound.
template <class Skill>
void ShowThunderStrike(const Skill& skill, engine::Vector3 point, float radius) {
    SkillBaseLogic::SpawnTimedVfx(skill.StrikeVfxPrefab(), point, skill.StrikeVfxLifetime(),
                                  VfxRadiusScale(radius, skill.StrikeVfxBaseRadius()),
                                  skill.StrikeVfxRenderOnTop());
    SoundManager::PlayOnce(skill.StrikeSound());
}

// Alive and in an active state.
bool IsActiveEnemy(const BaseEnemyControl* enemy);

// Each active enemy of struck takes info when it deals damage and is then stunned for stunDuration while it
// is still active and target lets it through.
void HitAndStunActive(const std::vector<BaseEnemyControl*>& struck, const DamageInfo& info,
                      float stunDuration, StunTarget target);

}  // namespace game
