/*
 * Each cast replays one slash effect, stretched to the upgraded size, and deals a single hit to
 * the enemies in the matching rectangle. OnBind spawns the effect and records its authored
 * position and scale, and PlaySlash computes every placement from those records. Width and length
 * are read once per cast and feed both the effect and the hit test, so the two use the same
 * numbers.
 */
#include "skills/heroes/issen_skill.h"

#include <algorithm>
#include <cmath>

#include "core/pool/list_pool.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {
namespace {

// How far beyond the slash's length enemies are fetched.
constexpr float kQueryMargin = 2.0f;
// Floor for the drawn length, for a slash no longer than the effect's own forward offset; it keeps
// the stretch factor above zero.
constexpr float kMinVisibleLength = 0.01f;

}  // namespace

float IssenSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KEY_HITBOX_WIDTH) return BaseWidth;
    if (key == KEY_HITBOX_LENGTH) return BaseLength;
    return 0;
}

std::vector<SkillDisplayStat> IssenSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Damage", BaseDamagePercent * 100.0f, "%"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s"), SkillDisplayStat("Width", BaseWidth, "m"),
            SkillDisplayStat("Length", BaseLength, "m")};
}

float IssenSkill::GetWidth(const AbilityRuntimeInstance* runtime) const {
    return UpgradedStat(runtime, KEY_HITBOX_WIDTH, BaseWidth);
}

float IssenSkill::GetLength(const AbilityRuntimeInstance* runtime) const {
    return UpgradedStat(runtime, KEY_HITBOX_LENGTH, BaseLength);
}

// Height is ignored and the edges count: width 1.5 and length 5.5 accept x from -0.75 to 0.75 and
// z from 0 to 5.5. A negative width or length matches nothing.
bool IssenSkillLogic::IsInSlash(engine::Vector3 local, float width, float length) {
    return local.z >= 0.0f && local.z <= length && std::abs(local.x) <= width / 2.0f;
}

void IssenSkillLogic::OnBind() {
    const IssenSkill* config = Config();
    slash_ = config != nullptr ? SpawnVfx(config->SlashVfx) : nullptr;
    if (slash_ == nullptr || slash_->Transform() == nullptr) return;
    // Must be read before the first cast, because PlaySlash overwrites both values on the
    // transform.
    authoredScale_ = slash_->Transform()->localScale();
    authoredPosition_ = slash_->Transform()->localPosition();
    slash_->StopAndClear(false);
}

float IssenSkillLogic::GetCastRange(float /*attackRange*/) const {
    const IssenSkill* config = Config();
    return config != nullptr ? config->GetLength(Runtime()) : 0.0f;
}

void IssenSkillLogic::Activate() {
    const IssenSkill* config = Config();
    if (config == nullptr) return;
    const float width = config->GetWidth(Runtime());
    const float length = config->GetLength(Runtime());
    PlaySlash(width, length);

    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    const CombatStats* stats = GetCombatStats();
    PlayerControl* player = Player();
    if (!enemies || stats == nullptr || player == nullptr) return;
    // The rectangle follows the visual's facing when there is one; the query below is still
    // centred on the player's own position.
    const engine::Transform* frame = player->visual ? player->visual.Get() : player->transform();
    DamageInfo info{};
    info.Damage = config->GetHitDamage(stats, Runtime());
    info.KnockbackDistance = stats->KnockBack();
    info.AttackerPosition = player->transform()->position();
    info.Source = DamageSource::HeroSkill;
    ListPool<BaseEnemyControl*>::Lease found;
    // A coarse fetch that IsInSlash narrows. At the default size the far corners are about 5.55
    // away, inside the 7.5 asked for.
    enemies->GetEnemiesInRange(info.AttackerPosition, length + kQueryMargin, *found);
    for (BaseEnemyControl* enemy : *found) {
        if (!engine::IsAlive(enemy)) continue;
        if (IsInSlash(frame->InverseTransformPoint(enemy->transform()->position()), width, length))
            enemy->TakeDamage(info);
    }
}

void IssenSkillLogic::PlaySlash(float width, float length) {
    if (IsReleased() || slash_ == nullptr || slash_->Transform() == nullptr) return;
    const engine::Vector3 p = authoredPosition_;
    const engine::Vector3 s = authoredScale_;
    // A forward offset uses up part of the length. With length 5.5, p.z 0.5 and s.x 0.1, visible
    // is 5, the new z is 0.5 + 5 * 0.1 * 10 = 5.5 and the x scale is 0.5. Length goes into the x
    // scale and width into the z scale.
    const float visible = std::max(length - std::max(p.z, 0.0f), kMinVisibleLength);
    slash_->Transform()->SetLocalPosition({p.x, p.y, p.z + visible * s.x * 10.0f});
    slash_->Transform()->SetLocalScale({visible * s.x, s.y, s.z * width});
    slash_->Play(false);
}

void IssenSkillLogic::StopSlash() {
    if (!IsReleased() && slash_ != nullptr) slash_->StopAndClear(false);
}

}  // namespace game
